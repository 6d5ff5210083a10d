#include "PluginProcessor.h"

#include "ParameterTreeMerge.h"
#include "PresetFile.h"
#include "StateBlock.h"

namespace
{
// The parameter state's tree with every parameter at its default: what a tree from outside is
// laid over, so that a parameter it does not set comes back to its default. The framework's own
// install does the same (it appends a child without a value for each parameter the tree does not
// name, and a child without a value reads as the default), but would leave that child without a
// value in the tree when the parameter was already at its default.
juce::ValueTree defaultsTree (juce::AudioProcessorValueTreeState& state)
{
    auto tree = state.copyState();
    for (auto child : tree)
        if (auto* parameter = state.getParameter (child.getProperty ("id").toString()))
            child.setProperty ("value", parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
    return tree;
}

// Installs a tree from outside in one replacement under the parameter state's lock. Entries that
// hold no finite number never reach a parameter (a NaN gain or frequency would silence or
// corrupt the audio) and count as absent; out-of-range values are limited by the parameter's own
// range; every parameter the tree leaves out takes its default, as with the framework's install.
// The installed tree holds every parameter with its value, so the next save loses nothing. A tree
// that sets none of our parameters changes nothing rather than resetting the sound. The audio
// thread's link write-back stays clear of the replacement, so it cannot put older values back.
// Returns whether the tree was installed.
bool installParameterTree (juce::AudioProcessorValueTreeState& state, LinkWriteBack& linkWriteBack,
                           const juce::ValueTree& incoming)
{
    if (! incoming.isValid())
        return false;

    const auto limit = [&state] (const juce::String& id, double value)
    {
        auto* parameter = state.getParameter (id);
        if (parameter == nullptr)
            return value;

        const auto& range = parameter->getNormalisableRange();
        const auto inRange = (float) juce::jlimit ((double) range.start, (double) range.end, value);
        return (double) parameter->convertFrom0to1 (parameter->convertTo0to1 (inRange));
    };

    const auto merged = ParameterTreeMerge::merge (incoming, defaultsTree (state), limit);
    if (! merged.isValid())
        return false;

    const LinkWriteBack::TreeReplacement replacement (linkWriteBack);
    state.replaceState (merged);
    return true;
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
    if (installParameterTree (valueTreeState, linkWriteBack, PresetFile::read (file)))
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
