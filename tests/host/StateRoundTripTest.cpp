#include "ComponentState.h"
#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace
{
constexpr int numParameters = 42;

std::vector<float> valuesOf (juce::AudioPluginInstance& plugin)
{
    std::vector<float> values;
    for (int i = 0; i < numParameters; ++i)
        values.push_back (plugin.getParameters()[i]->getValue());
    return values;
}

void processOneBlock (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

// Moves every parameter to a value it can hold (so that the host's copy of it is the plug-in's
// value), spread over the range and away from the default: the far end for two-state switches.
void setAwayFromDefaults (juce::AudioPluginInstance& plugin)
{
    const auto& parameters = plugin.getParameters();
    for (int i = 0; i < numParameters; ++i)
    {
        auto* p = parameters[i];
        const auto legal = [p] (float v) { return p->getValueForText (p->getText (v, 100)); };
        auto value = legal (std::fmod (0.29f + 0.37f * (float) i, 1.0f));
        if (juce::exactlyEqual (value, p->getDefaultValue()))
            value = legal (p->getDefaultValue() < 0.5f ? 1.0f : 0.0f);
        p->setValueNotifyingHost (value);
    }
}

} // namespace

// The host's own path: it sets parameters, takes the state of one instance (the plug-in's block
// wrapped in the host's format) and restores it into a fresh one.
TEST (HostedState, RestoresAll42ParametersIntoAFreshInstance)
{
    auto source = hosted::instantiate();
    ASSERT_NE (source, nullptr);
    source->prepareToPlay (48000.0, 256);

    const auto& parameters = source->getParameters();
    ASSERT_GT (parameters.size(), numParameters);
    setAwayFromDefaults (*source);
    processOneBlock (*source);

    const auto saved = valuesOf (*source);
    for (int i = 0; i < numParameters; ++i)
        EXPECT_NE (saved[(size_t) i], parameters[i]->getDefaultValue()) << parameters[i]->getName (100);

    juce::MemoryBlock state;
    source->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    auto restored = hosted::instantiate();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    restored->prepareToPlay (48000.0, 256);
    processOneBlock (*restored);

    const auto values = valuesOf (*restored);
    for (int i = 0; i < numParameters; ++i)
    {
        EXPECT_NEAR (values[(size_t) i], saved[(size_t) i], 1.0e-6f) << parameters[i]->getName (100);
        EXPECT_EQ (restored->getParameters()[i]->getCurrentValueAsText(), parameters[i]->getCurrentValueAsText());
    }

    source->releaseResources();
    restored->releaseResources();
}

// State from elsewhere (another version, another tool) that sets "width" alone, restored by the host
// into an instance whose parameters all sit away from their defaults: the state stands for the
// whole sound, so every other parameter comes back at its default, as with the framework's own
// install. Entries that hold no usable number count as absent, where the framework would read
// "12abc" as 12 and "loud" as 0.
TEST (HostedState, AStateSettingOnlyWidthReturnsEveryOtherParameterToItsDefault)
{
    struct Entry { const char* id; juce::var value; };
    const std::vector<Entry> cases[] = {
        { { "width", 1.5 } },
        { { "width", 1.5 }, { "input", "12abc" }, { "output", "loud" }, { "pan", std::numeric_limits<double>::quiet_NaN() } },
    };

    for (const auto& entries : cases)
    {
        auto plugin = hosted::instantiate();
        ASSERT_NE (plugin, nullptr);
        plugin->prepareToPlay (48000.0, 256);
        setAwayFromDefaults (*plugin);
        processOneBlock (*plugin);

        // The host's own state, with the plug-in's part replaced by a tree holding only the entries.
        juce::MemoryBlock hostState;
        plugin->getStateInformation (hostState);
        const ComponentState parsed (hostState);
        ASSERT_TRUE (parsed.hasPrivateRecord());

        juce::ValueTree tree ("Param");
        for (const auto& entry : entries)
            tree.appendChild (juce::ValueTree ("PARAM").setProperty ("id", entry.id, nullptr).setProperty ("value", entry.value, nullptr),
                              nullptr);
        juce::MemoryOutputStream block;
        tree.writeToStream (block);
        const auto crafted = parsed.withComponent (block.getMemoryBlock());

        plugin->setStateInformation (crafted.getData(), (int) crafted.getSize());
        processOneBlock (*plugin);

        const auto& parameters = plugin->getParameters();
        for (int i = 0; i < numParameters; ++i)
        {
            const auto name = parameters[i]->getName (100);
            const auto expected = name == "Width" ? 0.75f : parameters[i]->getDefaultValue();
            EXPECT_NEAR (parameters[i]->getValue(), expected, 1.0e-6f) << entries.size() << " entries: " << name;
        }

        plugin->releaseResources();
    }
}

// A damaged project: one flipped bit in the size of the framework's private record must neither
// crash the host nor install half a state. Each parameter comes back as saved or stays as it was.
TEST (HostedState, DamagedPrivateRecordSizeRestoresOrLeavesEachParameter)
{
    auto source = hosted::instantiate();
    ASSERT_NE (source, nullptr);
    source->prepareToPlay (48000.0, 256);
    setAwayFromDefaults (*source);
    processOneBlock (*source);
    const auto saved = valuesOf (*source);

    juce::MemoryBlock state;
    source->getStateInformation (state);
    const ComponentState parsed (state);
    ASSERT_TRUE (parsed.hasPrivateRecord());

    auto target = hosted::instantiate();
    ASSERT_NE (target, nullptr);
    juce::MemoryBlock defaultState;
    target->getStateInformation (defaultState);
    const auto defaults = valuesOf (*target);

    const auto offset = parsed.privateSizeOffset();
    juce::uint64 recordSize = 0;
    std::memcpy (&recordSize, static_cast<const char*> (parsed.component.getData()) + offset, sizeof (recordSize));
    recordSize = juce::ByteOrder::swapIfBigEndian (recordSize);

    for (int bit = 0; bit < 64; ++bit)
    {
        const auto damagedSize = recordSize ^ (juce::uint64 { 1 } << bit);
        const auto stored = juce::ByteOrder::swapIfBigEndian (damagedSize);
        auto damaged = parsed.component;
        damaged.copyFrom (&stored, (int) offset, sizeof (stored));

        target->setStateInformation (defaultState.getData(), (int) defaultState.getSize());
        const auto block = parsed.withComponent (damaged);
        target->setStateInformation (block.getData(), (int) block.getSize());

        // A record that would not fit in front of its size, after the zero word that opens it,
        // cannot be right: the whole block is then the plug-in's, as from a framework without it.
        const auto fits = damagedSize <= offset - sizeof (juce::uint64);
        const auto values = valuesOf (*target);
        for (int i = 0; i < numParameters; ++i)
        {
            const auto v = values[(size_t) i];
            const auto restored = std::abs (v - saved[(size_t) i]) <= 1.0e-6f;
            EXPECT_TRUE (restored || std::abs (v - defaults[(size_t) i]) <= 1.0e-6f)
                << "bit " << bit << ", " << target->getParameters()[i]->getName (100) << " = " << v;
            if (! fits)
            {
                EXPECT_TRUE (restored) << "bit " << bit << ", " << target->getParameters()[i]->getName (100);
            }
        }
    }

    source->releaseResources();
}
