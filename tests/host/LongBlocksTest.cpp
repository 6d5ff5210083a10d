#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int preparedSize = 512;
constexpr int warmUpSamples = 16 * preparedSize;
constexpr int signalSamples = 16 * preparedSize;

float inputSample (int channel, int index)
{
    const auto t = (float) index;
    return channel == 0 ? 0.6f * std::sin (0.031f * t) + 0.2f * std::sin (0.47f * t)
                        : 0.5f * std::sin (0.013f * t + 1.0f) - 0.25f * std::sin (0.29f * t);
}

// Runs silence until every per-block glide has settled, then the test signal, both in blocks of
// blockSize samples, and returns what came out for the signal.
juce::AudioBuffer<float> render (int blockSize)
{
    juce::AudioBuffer<float> output (2, signalSamples);
    auto plugin = hosted::instantiate (sampleRate, preparedSize);
    if (plugin == nullptr)
        return output;

    plugin->prepareToPlay (sampleRate, preparedSize);

    // Settings that make both channels and the chain's state matter; the delay times stay at 0,
    // whose per-sample smoothing would otherwise start from a different sample for each block size.
    const std::pair<const char*, const char*> settings[] = {
        { "Width", "1.40" }, { "Input Gain", "1.20" }, { "Pan", "0.30" },
        { "Mid Saturation Type", "1" }, { "Mid Saturation", "2.00" }, { "Feedback", "0.50" },
    };
    for (const auto& [name, text] : settings)
        for (auto* p : plugin->getParameters())
            if (p->getName (100) == name)
                p->setValueNotifyingHost (p->getValueForText (text));

    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < warmUpSamples; start += blockSize)
    {
        block.clear();
        plugin->processBlock (block, midi);
    }

    for (int start = 0; start < signalSamples; start += blockSize)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                block.setSample (ch, i, inputSample (ch, start + i));

        plugin->processBlock (block, midi);

        for (int ch = 0; ch < 2; ++ch)
            output.copyFrom (ch, start, block, ch, 0, blockSize);
    }

    plugin->releaseResources();
    return output;
}
} // namespace

// Hosts are not supposed to pass more samples than they announced, some do (offline renders,
// a forgotten buffer size change). Every block size must give what prepared-size blocks give.
TEST (HostedProcessing, BlocksOfAnySizeMatchPreparedSizeBlocks)
{
    const auto reference = render (preparedSize);

    double energy = 0.0;
    for (int i = 0; i < signalSamples; ++i)
        energy += reference.getSample (0, i) * reference.getSample (0, i) + reference.getSample (1, i) * reference.getSample (1, i);
    ASSERT_GT (energy, 100.0) << "the reference must carry the signal";

    for (const auto blockSize : { 1, preparedSize, 2 * preparedSize, 8 * preparedSize })
    {
        const auto output = render (blockSize);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < signalSamples; ++i)
            {
                const auto v = output.getSample (ch, i);
                ASSERT_TRUE (std::isfinite (v)) << "block size " << blockSize << ", channel " << ch << ", sample " << i;
                ASSERT_NEAR (v, reference.getSample (ch, i), 1.0e-6f)
                    << "block size " << blockSize << ", channel " << ch << ", sample " << i;
            }
    }
}
