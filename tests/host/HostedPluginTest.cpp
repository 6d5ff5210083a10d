/*
 * Loads the built plug-in through hosting and checks what a host sees: its description, its
 * parameters in order with their texts and ranges, the bus layouts it accepts, processing in
 * stereo and mono, and destruction at each lifecycle stage. The last test checks that the link
 * switches copy left values onto their right partners once blocks are processed. Each test creates
 * its own instances, so no test sees another's parameter changes.
 */
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace
{
// One row per host parameter, compared with `getText` at normalised 0, at 1 and at the default
// value.
struct ExpectedParameter
{
    const char* name;
    const char* minimumText;
    const char* maximumText;
    const char* defaultText;
};

// What a host shows for each parameter, in host order: name and the texts at both ends of the
// range and at the default.
const ExpectedParameter expectedParameters[] = {
    { "Buffer", "0.00", "4096.00", "1024.00" },
    { "Colour", "0.00", "1.00", "0.00" },
    { "Scale", "0.01", "1.00", "0.16" },
    { "Thickness", "1.00", "5.00", "2.00" },
    { "Colour Scheme", "1", "8", "1" },
    { "Line/Ellipse", "0", "1", "0" },
    { "Glow", "0", "1", "1" },
    { "Left Filter Q", "0.30", "10.00", "0.30" },
    { "Right Filter Q", "0.30", "10.00", "0.30" },
    { "Width", "0.00", "2.00", "1.00" },
    { "Left Filter", "20", "20000", "20000" },
    { "Right Filter", "20", "20000", "20000" },
    { "Left Filter LP", "20", "20000", "20000" },
    { "Right Filter LP", "20", "20000", "20000" },
    { "Left Filter HP", "20", "20000", "20" },
    { "Right Filter HP", "20", "20000", "20" },
    { "Left Filter BP", "20", "20000", "700" },
    { "Right Filter BP", "20", "20000", "700" },
    { "Left Filter Notch", "20", "20000", "700" },
    { "Right Filter Notch", "20", "20000", "700" },
    { "Delay Left", "0.00", "250.00", "0.00" },
    { "Delay Right", "0.00", "250.00", "0.00" },
    { "Delay Mix", "0.00", "1.00", "1.00" },
    { "Pan", "-1.00", "1.00", "0.00" },
    { "Input Gain", "0.00", "2.00", "1.00" },
    { "Output Gain", "0.00", "2.00", "1.00" },
    { "Mid Gain", "0.00", "2.00", "1.00" },
    { "Side Gain", "0.00", "2.00", "1.00" },
    { "Feedback", "0.00", "1.00", "0.00" },
    { "Filter Type", "0", "4", "0" },
    { "Side Saturation", "0.00", "10.00", "0.00" },
    { "Mid Saturation", "0.00", "10.00", "0.00" },
    { "Mid Saturation Type", "0", "5", "0" },
    { "Side Saturation Type", "0", "5", "0" },
    { "HPFilQ", "0.30", "20.00", "0.30" },
    { "DSP Button", "0", "1", "0" },
    { "Mid/Side", "0", "1", "0" },
    { "Hide", "0", "1", "0" },
    { "Scope / FX", "0", "1", "0" },
    { "Passthough", "0", "1", "1" },
    { "Link Filter", "0", "1", "0" },
    { "Link Delay", "0", "1", "0" },
};

// Builds a layout of one main input and one main output bus from the given channel sets.
juce::AudioProcessor::BusesLayout layoutOf (juce::AudioChannelSet input, juce::AudioChannelSet output)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (input);
    layout.outputBuses.add (output);
    return layout;
}
} // namespace

TEST (HostedPlugin, DescriptionCarriesTheIdentity)
{
    const auto description = hosted::describe();
    ASSERT_NE (description, nullptr);
    EXPECT_EQ (description->name, "Quelvane");
    EXPECT_EQ (description->manufacturerName, "Dorvak");
    EXPECT_EQ (description->version, "1.0");
    EXPECT_EQ (description->category, "Fx");
    EXPECT_EQ (description->pluginFormatName, "VST3");
    EXPECT_FALSE (description->isInstrument);
}

// Forty-two plug-in parameters, with the bypass that the framework adds as one extra at the end.
TEST (HostedPlugin, PublishesTheParametersInOrderWithTheFrameworkBypassBeside)
{
    auto plugin = hosted::instantiate();
    ASSERT_NE (plugin, nullptr);

    const auto& parameters = plugin->getParameters();
    // The `+ 1` counts the framework's bypass parameter.
    ASSERT_EQ (parameters.size(), (int) std::size (expectedParameters) + 1);

    for (size_t i = 0; i < std::size (expectedParameters); ++i)
    {
        const auto& expected = expectedParameters[i];
        auto* p = parameters[(int) i];
        // Positions are reported from 1, counting as a host lists them.
        EXPECT_EQ (p->getName (100), expected.name) << "position " << i + 1;
        EXPECT_EQ (p->getText (0.0f, 100), expected.minimumText) << expected.name;
        EXPECT_EQ (p->getText (1.0f, 100), expected.maximumText) << expected.name;
        // `getDefaultValue` is normalised, so its text is the default in the parameter's own
        // units.
        EXPECT_EQ (p->getText (p->getDefaultValue(), 100), expected.defaultText) << expected.name;
        EXPECT_TRUE (p->isAutomatable()) << expected.name;
    }

    EXPECT_EQ (plugin->getBypassParameter(), parameters.getLast());
}

// A linear 20 to 20000 Hz range would read (20 + 20000) / 2 = 10010 at half, and a linear 0 to 250
// ms delay would read 125. Values far below those show the ranges are skewed towards the low end.
TEST (HostedPlugin, SkewedRangesPlaceTheirMidpoints)
{
    auto plugin = hosted::instantiate();
    ASSERT_NE (plugin, nullptr);
    const auto& parameters = plugin->getParameters();

    struct Case { int position; double valueAtHalf; double tolerance; };
    const Case cases[] = {
        { 11, 2777.0, 1.0 },   // all-pass frequency
        { 13, 644.0, 1.0 },    // low-pass frequency
        { 20, 644.0, 1.0 },    // notch frequency
        { 21, 28.66, 0.02 },   // delay time
    };

    // `c.position - 1` turns the 1-based position into an index.
    for (const auto& c : cases)
        EXPECT_NEAR (parameters[c.position - 1]->getText (0.5f, 100).getDoubleValue(), c.valueAtHalf, c.tolerance) << c.position;

    // Index 16 is position 17, "Left Filter BP". Its default of 700 Hz sits at 0.509 of the
    // normalised range.
    EXPECT_NEAR (parameters[16]->getDefaultValue(), 0.509, 0.001) << "700 Hz band-pass default";
}

// Only matching layouts of one or two channels are accepted; mixed widths and surround are
// refused.
TEST (HostedPlugin, AcceptsMatchingMonoOrStereoOnly)
{
    auto plugin = hosted::instantiate();
    ASSERT_NE (plugin, nullptr);

    using Set = juce::AudioChannelSet;
    struct Case { Set input; Set output; bool accepted; };
    const Case cases[] = {
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    // A VST3 host cannot propose a disabled main input: it deactivates the bus and keeps its
    // arrangement, so that case is checked on the processor itself, not here.
    for (const auto& c : cases)
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layoutOf (c.input, c.output)), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
}

TEST (HostedPlugin, ProcessesBlocksInStereoAndMono)
{
    for (const auto& set : { juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono() })
    {
        auto plugin = hosted::instantiate();
        ASSERT_NE (plugin, nullptr);
        // The layout is set before `prepareToPlay`, so the plug-in is prepared with that channel
        // count.
        ASSERT_TRUE (plugin->setBusesLayout (layoutOf (set, set)));
        plugin->prepareToPlay (48000.0, 512);

        const auto channels = set.size();
        juce::AudioBuffer<float> buffer (channels, 512);
        juce::MidiBuffer midi;
        double energy = 0.0;

        for (int block = 0; block < 20; ++block)
        {
            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample (ch, i, 0.5f * std::sin (0.05f * (float) (block * 512 + i)));

            plugin->processBlock (buffer, midi);

            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < 512; ++i)
                {
                    const auto v = buffer.getSample (ch, i);
                    // An assertion inside the loop stops the test at the first sample that is not
                    // finite.
                    ASSERT_TRUE (std::isfinite (v));
                    energy += v * v;
                }
        }

        // A 0.5 sine carries about 0.125 per sample, about 1280 per channel over 20 × 512 samples.
        // An energy above 1 therefore shows the output is far from silent without pinning the
        // gain.
        EXPECT_GT (energy, 1.0) << set.getDescription();
        plugin->releaseResources();
    }
}

TEST (HostedPlugin, SurvivesDestructionInAnyLifecycleState)
{
    enum class State { constructed, prepared, processed, released };

    for (auto state : { State::constructed, State::prepared, State::processed, State::released })
    {
        // Two instances at once, destroyed in both orders.
        auto first = hosted::instantiate();
        auto second = hosted::instantiate();
        ASSERT_NE (first, nullptr);
        ASSERT_NE (second, nullptr);

        for (auto* plugin : { first.get(), second.get() })
        {
            // A merely constructed instance gets no calls at all before destruction.
            if (state == State::constructed)
                continue;

            plugin->prepareToPlay (44100.0, 256);

            // Both "processed" and "released" run one silent block first.
            if (state != State::prepared)
            {
                juce::AudioBuffer<float> buffer (2, 256);
                buffer.clear();
                juce::MidiBuffer midi;
                plugin->processBlock (buffer, midi);
            }

            if (state == State::released)
                plugin->releaseResources();
        }

        // In the "processed" state the first instance goes before the second; otherwise the second
        // goes first. Resetting an already empty pointer does nothing.
        if (state == State::processed)
            first.reset();
        second.reset();
        first.reset();
    }
}

TEST (HostedPlugin, LinkSwitchesMoveTheRightParametersInTheHost)
{
    auto plugin = hosted::instantiate();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 256);

    const auto& parameters = plugin->getParameters();
    // Searches by display name. A miss records a failure and returns the first parameter, so the
    // test can carry on.
    const auto byName = [&] (const char* name)
    {
        for (auto* p : parameters)
            if (p->getName (100) == name)
                return p;
        ADD_FAILURE() << "no parameter " << name;
        return parameters.getFirst();
    };

    const auto setText = [&] (const char* name, const char* text)
    {
        auto* p = byName (name);
        // `getValueForText` turns the display text into the normalised value that the host sends.
        p->setValueNotifyingHost (p->getValueForText (text));
    };

    setText ("Left Filter", "1000");
    setText ("Right Filter", "5000");
    setText ("Left Filter Q", "2.50");
    setText ("Delay Left", "12.50");
    setText ("Delay Right", "40.00");
    setText ("Link Filter", "1");
    setText ("Link Delay", "1");

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    // The copies from left to right are only read back after blocks have been processed.
    for (int block = 0; block < 3; ++block)
    {
        buffer.clear();
        plugin->processBlock (buffer, midi);
    }

    // The right filter takes the left's 1000 in place of its own 5000, and the left keeps its
    // value.
    EXPECT_EQ (byName ("Right Filter")->getCurrentValueAsText(), "1000");
    // "Right Filter Q" is never set, yet it reads the left's 2.50.
    EXPECT_EQ (byName ("Right Filter Q")->getCurrentValueAsText(), "2.50");
    EXPECT_EQ (byName ("Delay Right")->getCurrentValueAsText(), "12.50");
    EXPECT_EQ (byName ("Left Filter")->getCurrentValueAsText(), "1000");
    plugin->releaseResources();
}
