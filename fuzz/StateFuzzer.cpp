#include "ParameterTreeMerge.h"
#include "PresetFile.h"
#include "SettingsFile.h"
#include "StateBlock.h"

#include <cmath>
#include <cstdint>

// Each input is tried as a host state block and as a preset document; whatever either reader
// accepts is merged into a parameter tree, which must come out whole and finite. It is also tried
// as a settings file, which the framework's own reader gets if the check lets it through.
namespace
{
const char* const ids[] = { "width", "delaysam", "scheme", "pan", "leftphase", "pass", "hpfilq" };

juce::ValueTree currentTree()
{
    juce::ValueTree tree ("Param");
    for (const auto* id : ids)
    {
        juce::ValueTree child ("PARAM");
        child.setProperty ("id", id, nullptr);
        child.setProperty ("value", 1.0, nullptr);
        tree.appendChild (child, nullptr);
    }
    return tree;
}

double limit (const juce::String&, double value)
{
    return juce::jlimit (-1000.0, 1000.0, value);
}

void check (const juce::ValueTree& incoming)
{
    static const auto current = currentTree();
    const auto merged = ParameterTreeMerge::merge (incoming, current, limit);
    if (! merged.isValid())
        return; // nothing of ours in it

    if (! merged.hasType ("Param") || merged.getNumChildren() != current.getNumChildren())
        __builtin_trap();

    for (const auto& child : merged)
        if (! std::isfinite ((double) child["value"]))
            __builtin_trap();

    // What gets installed is what the writers later take.
    juce::MemoryOutputStream stream;
    merged.writeToStream (stream);
    if (const auto xml = merged.createXml())
        xml->toString();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (const auto tree = StateBlock::read (data, size); tree.isValid())
        check (tree);

    if (const auto tree = PresetFile::parse (juce::MemoryBlock (data, size)); tree.isValid())
        check (tree);

    // Bytes the settings check lets through go to JUCE's reader as they are, as the store's do.
    if (SettingsFile::isSoundText (data, size))
        juce::parseXML (juce::String::createStringFromData (data, (int) size));

    // Names read from the input are pooled for the life of the process; a plug-in reads a few
    // documents, the fuzzer millions, so the pool is emptied of unused names after each one.
    juce::StringPool::getGlobalPool().garbageCollect();
    return 0;
}
