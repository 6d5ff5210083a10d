#include "LinkWriteBack.h"

#include "ParameterIDs.h"

#include <thread>

LinkWriteBack::LinkWriteBack (juce::AudioProcessorValueTreeState& s)
    : filterPairs { pairOf (s, ParamIDs::leftphase, ParamIDs::rightphase),
                    pairOf (s, ParamIDs::leftphaselp, ParamIDs::rightphaselp),
                    pairOf (s, ParamIDs::leftphasehp, ParamIDs::rightphasehp),
                    pairOf (s, ParamIDs::leftphasebp, ParamIDs::rightphasebp),
                    pairOf (s, ParamIDs::leftphasenot, ParamIDs::rightphasenot),
                    pairOf (s, ParamIDs::lfq, ParamIDs::rfq) },
      delayPair (pairOf (s, ParamIDs::delaysam, ParamIDs::delaysamr))
{
}

LinkWriteBack::Pair LinkWriteBack::pairOf (juce::AudioProcessorValueTreeState& state, const char* leftId, const char* rightId)
{
    Pair pair;
    pair.left = dynamic_cast<juce::AudioParameterFloat*> (state.getParameter (leftId));
    pair.right = dynamic_cast<juce::AudioParameterFloat*> (state.getParameter (rightId));
    jassert (pair.left != nullptr && pair.right != nullptr); // every linked parameter is a float one
    return pair;
}

void LinkWriteBack::beginBlock() noexcept
{
    finishedAtBlockStart = replacementsFinished.load (std::memory_order_acquire);
}

void LinkWriteBack::apply (bool filterLinkOn, bool delayLinkOn) noexcept
{
    if (! filterLinkOn && ! delayLinkOn)
        return;

    // Announce the write before looking at the replacements (both sequentially consistent): either
    // a replacement that starts now sees the flag and waits, or this block sees it and skips.
    // Started equals the count finished at the block's start only if no replacement ran since then
    // or is running now.
    writing.store (true);

    if (replacementsStarted.load() == finishedAtBlockStart)
    {
        if (filterLinkOn)
            for (auto& pair : filterPairs)
                follow (pair);

        if (delayLinkOn)
            follow (delayPair);
    }

    writing.store (false);
}

void LinkWriteBack::follow (Pair& pair) noexcept
{
    const auto value = pair.left->get();

    // A host may hand on a non-number; the right-hand parameter then keeps what it holds.
    if (! std::isfinite (value))
        return;

    if (! juce::exactlyEqual (value, pair.leftSeen))
    {
        pair.leftSeen = value;
        pair.normalised = pair.right->convertTo0to1 (value);
        pair.written = pair.right->convertFrom0to1 (pair.normalised);
    }

    if (! juce::exactlyEqual (pair.right->get(), pair.written))
        pair.right->setValueNotifyingHost (pair.normalised);
}

LinkWriteBack::TreeReplacement::TreeReplacement (LinkWriteBack& o) noexcept
    : owner (o)
{
    owner.replacementsStarted.fetch_add (1);

    // Only a write-back that began before the count moved can be running; it is a handful of
    // parameter writes and never waits for this thread.
    while (owner.writing.load())
        std::this_thread::yield();
}

LinkWriteBack::TreeReplacement::~TreeReplacement()
{
    owner.replacementsFinished.fetch_add (1, std::memory_order_release);
}
