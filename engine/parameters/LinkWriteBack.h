#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <limits>

// Keeps the right-hand parameters of the filter and delay links on their left partners' values.
// Runs on the audio thread once per block. A parameter is written (and so reaches the host as an
// edit) only when it does not already hold the value the link gives it: an unchanged write would
// still take the parameter's listener lock on the audio thread and mark the host's project as
// changed, every block. The values come from the left parameters as they are now, never from the
// block's snapshot, so a write can never carry a value older than the one it replaces.
class LinkWriteBack
{
public:
    explicit LinkWriteBack (juce::AudioProcessorValueTreeState& state);

    // Audio thread, before the block's parameters are read.
    void beginBlock() noexcept;

    // Audio thread, after the block's parameters are read: writes the links that are on, unless
    // the parameter tree was being replaced at any time since beginBlock.
    void apply (bool filterLinkOn, bool delayLinkOn) noexcept;

    // Message thread: brackets a replacement of the whole parameter tree (host state, preset).
    // A write-back already under way finishes before the tree is replaced, so the new tree has the
    // last word; the audio thread itself never waits.
    class TreeReplacement
    {
    public:
        explicit TreeReplacement (LinkWriteBack& owner) noexcept;
        ~TreeReplacement();

    private:
        LinkWriteBack& owner;
        JUCE_DECLARE_NON_COPYABLE (TreeReplacement)
    };

private:
    struct Pair
    {
        juce::AudioParameterFloat* left = nullptr;
        juce::AudioParameterFloat* right = nullptr;
        // The last left value seen, the normalised value it gives the right parameter, and the
        // value the right parameter holds once written: the skewed ranges cost a power each way,
        // so they are only worked out again when the left value moves.
        float leftSeen = std::numeric_limits<float>::quiet_NaN();
        float normalised = 0.0f;
        float written = 0.0f;
    };

    static Pair pairOf (juce::AudioProcessorValueTreeState& state, const char* leftId, const char* rightId);
    static void follow (Pair& pair) noexcept;

    std::array<Pair, 6> filterPairs;
    Pair delayPair;

    std::atomic<unsigned> replacementsStarted { 0 };
    std::atomic<unsigned> replacementsFinished { 0 };
    std::atomic<bool> writing { false };
    unsigned finishedAtBlockStart = 0;
};
