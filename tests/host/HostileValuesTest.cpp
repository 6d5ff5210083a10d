#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr int blockSize = 512;

// Processes blocks of a steady sine (an impulse at the start of the first block when asked) and
// fails on any sample that is no finite number.
void process (juce::AudioPluginInstance& plugin, int blocks, const juce::String& context, bool impulseFirst = false,
              juce::AudioBuffer<float>* firstBlocks = nullptr)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int b = 0; b < blocks; ++b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, impulseFirst ? (b == 0 && i == 0 ? 1.0f : 0.0f) : 0.25f * std::sin (0.03f * (float) i));

        plugin.processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << context << ", block " << b << ", channel " << ch;

        if (firstBlocks != nullptr && b < firstBlocks->getNumSamples() / blockSize)
            for (int ch = 0; ch < 2; ++ch)
                firstBlocks->copyFrom (ch, b * blockSize, buffer, ch, 0, blockSize);
    }
}

// Where an impulse comes out on each channel: the delay plus the all-pass filter's peak.
std::array<int, 2> lagsOf (juce::AudioPluginInstance& plugin, const juce::String& context)
{
    juce::AudioBuffer<float> response (2, 2 * blockSize);
    process (plugin, 2, context, true, &response);
    std::array<int, 2> lags {};
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto* data = response.getReadPointer (ch);
        lags[(size_t) ch] = (int) std::distance (data, std::max_element (data, data + response.getNumSamples(),
                                                 [] (float a, float b) { return std::abs (a) < std::abs (b); }));
    }
    return lags;
}
} // namespace

// JUCE's VST3 wrapper hands a host's values on unchecked. One NaN on any parameter (the
// continuous ones and the switches alike), then a number again: the output stays finite throughout and both 10 ms delays (about 480
// samples at 48 kHz, give or take the filter's peak) come back, with the delay link on.
TEST (HostedHostileValues, ANonNumberOnAnyParameterLeavesNoTrace)
{
    auto plugin = hosted::instantiate (48000.0, blockSize);
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, blockSize);

    const auto& parameters = plugin->getParameters();
    const auto setText = [&] (int position, const char* expectedName, const char* text)
    {
        auto* p = parameters[position];
        ASSERT_EQ (p->getName (100), expectedName);
        p->setValueNotifyingHost (p->getValueForText (text));
    };
    setText (20, "Delay Left", "10.00");
    setText (21, "Delay Right", "10.00");
    setText (41, "Link Delay", "1");

    process (*plugin, 100, "settling");
    const auto settled = lagsOf (*plugin, "settled");
    for (auto lag : settled)
        ASSERT_TRUE (lag >= 478 && lag <= 484) << lag;

    int tried = 0;
    for (auto* p : parameters)
    {
        if (p == plugin->getBypassParameter())
            continue;

        ++tried;
        const auto name = p->getName (100);
        const auto before = p->getValue();

        p->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        process (*plugin, 3, name + " NaN");
        p->setValueNotifyingHost (before);
        process (*plugin, 100, name + " restored");

        EXPECT_EQ (lagsOf (*plugin, name + " lag"), settled) << name;
    }

    EXPECT_EQ (tried, 42);
    plugin->releaseResources();
}
