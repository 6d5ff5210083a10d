#pragma once

#include "PluginProcessor.h"

#include <functional>

// Drives a processor in-process the way a host does: parameters set through the host path,
// blocks of a chosen size, a signal generator per channel.
class ProcessorHarness
{
public:
    explicit ProcessorHarness (double sampleRate = 48000.0, int blockSize = 480, int numChannels = 2);

    void set (const char* id, float value);
    float get (const char* id) const;

    // Input sample for (channel, absolute sample index).
    using Signal = std::function<float (int channel, long long index)>;

    // Processes one block of the signal and returns it as it left the processor.
    const juce::AudioBuffer<float>& processBlock (const Signal& signal);
    void processBlocks (int count, const Signal& signal);

    // Runs long enough for every start-up glide (parameters and the panner's ramps) to settle.
    void settle (const Signal& signal = silence);

    static float silence (int, long long) { return 0.0f; }

    Dorvaktemp24AudioProcessor processor;
    const double sampleRate;
    const int blockSize;
    long long position = 0;

private:
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};
