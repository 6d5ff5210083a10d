#include "PluginProcessor.h"

#include "ParameterTreeMerge.h"
#include "PresetFile.h"
#include "StateBlock.h"

namespace
{
// Installs the values that a tree from outside holds for our parameters, in one replacement
// under the parameter state's lock. Entries that hold no finite number never reach a parameter
// (a NaN gain or frequency would silence or corrupt the audio); out-of-range values are limited
// by the parameter's own range; parameters the tree does not name keep their values, and the
// installed tree still holds every one of them, so the next save loses nothing. The audio
// thread's link write-back stays clear of the replacement, so it cannot put older values back.
void installParameterTree (juce::AudioProcessorValueTreeState& state, LinkWriteBack& linkWriteBack,
                           const juce::ValueTree& incoming)
{
    if (! incoming.isValid())
        return;

    const auto limit = [&state] (const juce::String& id, double value)
    {
        auto* parameter = state.getParameter (id);
        if (parameter == nullptr)
            return value;

        const auto& range = parameter->getNormalisableRange();
        const auto inRange = (float) juce::jlimit ((double) range.start, (double) range.end, value);
        return (double) parameter->convertFrom0to1 (parameter->convertTo0to1 (inRange));
    };

    auto merged = ParameterTreeMerge::merge (incoming, state.copyState(), limit);
    const LinkWriteBack::TreeReplacement replacement (linkWriteBack);
    state.replaceState (merged);
}
} // namespace

// Both writers take the tree through copyState, which first copies in any parameter change the
// framework has not yet written to the tree (it does so on a timer), and holds the lock while
// it copies: a host that sets a parameter and saves at once gets the value it set.
void Dorvaktemp24AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::MemoryOutputStream stream (destData, true);
    valueTreeState.copyState().writeToStream (stream);
}

void Dorvaktemp24AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes > 0)
        installParameterTree (valueTreeState, linkWriteBack, StateBlock::read (data, (size_t) sizeInBytes));
}

void Dorvaktemp24AudioProcessor::loadPresetFile (const juce::File& file)
{
    const auto tree = PresetFile::read (file);
    if (! tree.isValid())
        return;

    installParameterTree (valueTreeState, linkWriteBack, tree);
    currentPresetPath = file.getFullPathName();
}

void Dorvaktemp24AudioProcessor::savePresetFile (const juce::File& file)
{
    // The path is taken even when the write fails: the name then follows whatever the target
    // holds (the old file, or nothing and so "INIT").
    PresetFile::write (valueTreeState.copyState(), file);
    currentPresetPath = file.getFullPathName();
}

juce::String Dorvaktemp24AudioProcessor::getCurrentPresetName() const
{
    return PresetFile::nameFromPath (currentPresetPath);
}
