#include "HostedPlugin.h"

#include <gtest/gtest.h>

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

// Every parameter to a value it can hold (so that the host's copy of it is the plug-in's value),
// spread over the range and away from the default: the far end for two-state switches.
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

void processOneBlock (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, 256);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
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

// State from elsewhere (another version, another tool) that names "width" alone, restored by the
// host into an instance whose parameters all sit away from their defaults: the state stands for
// the whole sound, so the other 41 come back at their defaults.
TEST (HostedState, AStateNamingOnlyWidthReturnsEveryOtherParameterToItsDefault)
{
    auto plugin = hosted::instantiate();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 256);
    setAwayFromDefaults (*plugin);
    processOneBlock (*plugin);

    // The host's own state, with the plug-in's part replaced by a tree holding only "width" 1.5.
    juce::MemoryBlock hostState;
    plugin->getStateInformation (hostState);
    auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    ASSERT_NE (xml, nullptr);
    auto* component = xml->getChildByName ("IComponent");
    ASSERT_NE (component, nullptr);

    juce::ValueTree tree ("Param");
    juce::ValueTree width ("PARAM");
    width.setProperty ("id", "width", nullptr).setProperty ("value", 1.5, nullptr);
    tree.appendChild (width, nullptr);
    juce::MemoryOutputStream block;
    tree.writeToStream (block);

    component->deleteAllTextElements();
    component->addTextElement (block.getMemoryBlock().toBase64Encoding());
    juce::MemoryBlock crafted;
    juce::AudioProcessor::copyXmlToBinary (*xml, crafted);

    plugin->setStateInformation (crafted.getData(), (int) crafted.getSize());
    processOneBlock (*plugin);

    const auto& parameters = plugin->getParameters();
    for (int i = 0; i < numParameters; ++i)
    {
        const auto name = parameters[i]->getName (100);
        const auto expected = name == "Width" ? 0.75f : parameters[i]->getDefaultValue();
        EXPECT_NEAR (parameters[i]->getValue(), expected, 1.0e-6f) << name;
    }

    plugin->releaseResources();
}
