/*
 * Wraps one processor with a fixed rate, block size and bus layout. Each block is filled in place
 * from a signal function, indexed by an absolute sample position that advances block by block.
 */
#include "ProcessorHarness.h"

ProcessorHarness::ProcessorHarness (double rate, int size, int numChannels)
    : sampleRate (rate), blockSize (size), buffer (numChannels, size)
{
    // Any channel count other than 1 gets a stereo layout on both buses.
    const auto set = numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    processor.setBusesLayout (layout);
    processor.setRateAndBufferSizeDetails (rate, size);
    processor.prepareToPlay (rate, size);
}

void ProcessorHarness::set (const char* id, float value)
{
    auto* parameter = processor.valueTreeState.getParameter (id);
    // The plain value is mapped into 0..1 by the parameter's own range; id must name an existing
    // parameter.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float ProcessorHarness::get (const char* id) const
{
    return processor.valueTreeState.getRawParameterValue (id)->load();
}

const juce::AudioBuffer<float>& ProcessorHarness::processBlock (const Signal& signal)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (ch, i, signal (ch, position + i));

    processor.processBlock (buffer, midi);
    position += blockSize;
    return buffer;
}

void ProcessorHarness::processBlocks (int count, const Signal& signal)
{
    for (int b = 0; b < count; ++b)
        processBlock (signal);
}

void ProcessorHarness::settle (const Signal& signal)
{
    // At 48000 Hz with 480-sample blocks this is ceil(0.1 * 48000 / 480) + 20 = 30 blocks, 0.3 s.
    const auto blocks = (int) std::ceil (0.1 * sampleRate / blockSize) + 20;
    processBlocks (blocks, signal);
}
