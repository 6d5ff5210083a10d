#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

// What the in-process and the hosted benchmarks share: the settings, the input, the timing of a
// run of blocks and the thread layout of a host.
namespace rig
{
constexpr double sampleRate = 48000.0;

// One parameter by its ID (in-process) and by the name a host shows (hosted).
struct Setting
{
    const char* id;
    const char* name;
    float value;
};

enum class Preset { defaults, everythingOn, everythingOnUnlinked };

// "Everything on": low-pass filters, both delays near 28 ms with feedback, half mix, wide, SOFT on
// mid and SHAPER on side, output gain and pan away from unity, mid/side routing with the
// pass-through off; with or without both links.
std::vector<Setting> settingsFor (Preset preset);

// Stereo noise, the same for every run.
juce::AudioBuffer<float> noise (int blockSize);

// Runs fn on the message thread and waits for it, as a host creates and sets up plug-ins there.
void onMessageThread (const std::function<void()>& fn);

// Times the benchmark loop over process (buffer, midi) and reports nanoseconds per stereo frame
// as a plain number (a rate counter would print a unit of its own). The buffer gets fresh noise
// every block: processing in place would otherwise feed the output back in and let the signal
// drift towards silence or denormals.
template <typename Process>
void measure (benchmark::State& state, int blockSize, Process&& process)
{
    const auto input = noise (blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    const auto next = [&]
    {
        buffer.makeCopyOf (input, true);
        process (buffer, midi);
    };

    // Let the start-up logo finish first: the figures are for steady processing.
    for (double seconds = 0.0; seconds < 6.0; seconds += blockSize / sampleRate)
        next();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        next();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;

    const auto frames = static_cast<double> (state.iterations()) * blockSize;
    state.counters["ns_per_frame"] = elapsed.count() / frames;
    state.counters["realtime_factor"] = (frames / sampleRate) / (elapsed.count() * 1.0e-9);
}

// Registers fn for the three presets at 32, 64, 512 and 4096 samples, with a "min" statistic
// for repeated runs.
void registerAll (const char* prefix, void (*fn) (benchmark::State&, Preset));

// Runs the registered benchmarks on a worker thread, as a host's audio thread calls
// processBlock, while this (the message) thread dispatches messages; then afterwards, on this
// thread once nothing is dispatched any more, before the framework shuts down.
int runOnWorkerThread (int argc, char** argv, const std::function<void()>& afterwards = [] {});
} // namespace rig
