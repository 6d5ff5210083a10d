#include "AudioThread.h"
#include "ComponentState.h"
#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr int numParameters = 42;
constexpr int blockSize = 64;

using Values = std::map<juce::String, juce::var>;

// Our parameter tree inside a state the host saved: the plug-in's own block leads the
// component's state, ahead of the framework's record.
Values valuesIn (const juce::MemoryBlock& hostState)
{
    Values values;
    const ComponentState parsed (hostState);
    if (parsed.component.isEmpty())
    {
        ADD_FAILURE() << "no component state in the host's state";
        return values;
    }

    for (const auto& child : juce::ValueTree::readFromData (parsed.component.getData(), parsed.component.getSize()))
        values[child.getProperty ("id").toString()] = child.getProperty ("value");
    return values;
}

juce::MemoryBlock hostStateOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    return state;
}

void processQuietly (juce::AudioPluginInstance& plugin, int blocks)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int b = 0; b < blocks; ++b)
    {
        buffer.clear();
        plugin.processBlock (buffer, midi);
    }
}

// States saved by the plug-in itself with both links on and every parameter somewhere else.
std::vector<juce::MemoryBlock> linkedStates (int count)
{
    auto source = hosted::instantiate (48000.0, blockSize);
    std::vector<juce::MemoryBlock> states;
    if (source == nullptr)
        return states;
    source->prepareToPlay (48000.0, blockSize);

    juce::Random random (11);
    const auto& parameters = source->getParameters();
    for (int s = 0; s < count; ++s)
    {
        for (int i = 0; i < numParameters; ++i)
        {
            auto* p = parameters[i];
            const auto isLink = p->getName (100).startsWith ("Link");
            // Values a parameter can hold exactly, so that the host's copy is the plug-in's value.
            p->setValueNotifyingHost (isLink ? 1.0f : p->getValueForText (p->getText (random.nextFloat(), 100)));
        }
        processQuietly (*source, 2); // the links bring the right-hand values over
        states.push_back (hostStateOf (*source));
    }

    source->releaseResources();
    return states;
}

struct Transport final : juce::AudioPlayHead
{
    explicit Transport (bool isPlaying) : playing (isPlaying) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (playing);
        return info;
    }

    bool playing;
};

} // namespace

// A restore while audio runs with both links on is what the host reads back, whether it reads at
// once or after any number of blocks, with the transport stopped (the host then relays the audio
// thread's edits to the plug-in's controller, which applies them) and playing. Between restores a
// left knob moves, so that the audio thread has right-hand parameters to write.
TEST (HostedRestoreThreads, RestoresStickWhileAudioRunsWithTheLinksOn)
{
    const auto states = linkedStates (40);
    ASSERT_EQ (states.size(), 40u);
    std::vector<Values> expected;
    for (const auto& state : states)
        expected.push_back (valuesIn (state));
    ASSERT_EQ (expected.front().size(), (size_t) numParameters);

    for (const auto playing : { false, true })
    {
        auto plugin = hosted::instantiate (48000.0, blockSize);
        ASSERT_NE (plugin, nullptr);
        Transport transport (playing);
        plugin->setPlayHead (&transport);
        plugin->prepareToPlay (48000.0, blockSize);

        const auto& parameters = plugin->getParameters();
        auto* leftKnob = parameters[10]; // "Left Filter"
        auto* leftDelay = parameters[20]; // "Delay Left"
        ASSERT_EQ (leftKnob->getName (100), "Left Filter");
        ASSERT_EQ (leftDelay->getName (100), "Delay Left");

        int restores = 0;
        {
            AudioThread audio (*plugin, blockSize);

            for (int round = 0; round < 200; ++round)
            {
                if (round % 2 == 1)
                {
                    // The host's own change reaches the plug-in within two blocks; restoring before
                    // that would let the host's late change override the restore.
                    leftKnob->setValueNotifyingHost (leftKnob->getValueForText (juce::String (100 + 37 * round)));
                    leftDelay->setValueNotifyingHost (leftDelay->getValueForText (juce::String (0.5 * round, 2)));
                    audio.waitForBlocks (2);
                }

                const auto index = (size_t) round % states.size();
                plugin->setStateInformation (states[index].getData(), (int) states[index].getSize());
                ++restores;

                const auto blocks = round % 5;
                if (blocks > 0)
                    audio.waitForBlocks (blocks);

                const auto values = valuesIn (hostStateOf (*plugin));
                for (const auto& [id, value] : expected[index])
                {
                    const auto found = values.find (id);
                    ASSERT_NE (found, values.end()) << id;
                    ASSERT_EQ (found->second, value) << id << " after restore " << round << " and " << blocks
                                                     << " blocks, transport " << (playing ? "playing" : "stopped");
                }
            }
        }

        EXPECT_EQ (restores, 200);
        plugin->releaseResources();
        plugin->setPlayHead (nullptr);
    }
}
