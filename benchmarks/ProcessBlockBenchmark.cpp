#include "ParameterIDs.h"
#include "PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <array>

namespace
{
constexpr double sampleRate = 48000.0;

// Stands in for the editor's scope: a ring of pairs, as the real one keeps.
struct RingSink : ScopeSink
{
    void pushScopeSample (float left, float right) noexcept override
    {
        ring[index] = { left, right };
        index = (index + 1) % ring.size();
    }

    std::array<std::pair<float, float>, 4096> ring {};
    size_t index = 0;
};

void set (Dorvaktemp24AudioProcessor& p, const char* id, float value)
{
    auto* parameter = p.valueTreeState.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

enum class Setting { defaults, everythingOn, everythingOnUnlinked };

void processBlock (benchmark::State& state, Setting setting)
{
    const auto blockSize = static_cast<int> (state.range (0));

    Dorvaktemp24AudioProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    RingSink sink;
    if (setting != Setting::defaults)
    {
        for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>> {
                 { ParamIDs::midside, 1.0f }, { ParamIDs::pass, 0.0f }, { ParamIDs::feedback, 0.5f },
                 { ParamIDs::delaysam, 10.0f }, { ParamIDs::delaysamr, 15.0f }, { ParamIDs::midsel, 0.0f },
                 { ParamIDs::satm, 4.0f }, { ParamIDs::sidsel, 5.0f }, { ParamIDs::sat, 6.0f }, { ParamIDs::pan, 0.3f },
                 { ParamIDs::linkf, 1.0f }, { ParamIDs::linkd, 1.0f } })
            set (processor, id, value);
        processor.scopeFeed.attach (sink);
    }

    // With the links on, every block compares the seven right-hand parameters with their left
    // partners (and writes none while nothing moves); this setting shows what that costs.
    if (setting == Setting::everythingOnUnlinked)
    {
        set (processor, ParamIDs::linkf, 0.0f);
        set (processor, ParamIDs::linkd, 0.0f);
    }

    // Fresh noise every block: processing in place would otherwise feed the output back in
    // and let the signal drift towards silence or denormals.
    juce::AudioBuffer<float> noise (2, blockSize), buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (3);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (ch, i, random.nextFloat() - 0.5f);

    // Let the start-up logo finish first: the figures are for steady processing.
    for (double seconds = 0.0; seconds < 6.0; seconds += blockSize / sampleRate)
    {
        buffer.makeCopyOf (noise, true);
        processor.processBlock (buffer, midi);
    }

    for (auto _ : state)
    {
        buffer.makeCopyOf (noise, true);
        processor.processBlock (buffer, midi);
        benchmark::ClobberMemory();
    }

    const auto samples = static_cast<double> (state.iterations()) * blockSize;
    state.counters["ns_per_stereo_sample"] = benchmark::Counter (samples * 1.0e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_factor"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
    processor.scopeFeed.detach (sink);
}

void defaults (benchmark::State& state) { processBlock (state, Setting::defaults); }
void everythingOn (benchmark::State& state) { processBlock (state, Setting::everythingOn); }
void everythingOnUnlinked (benchmark::State& state) { processBlock (state, Setting::everythingOnUnlinked); }
} // namespace

BENCHMARK (defaults)->Arg (32)->Arg (64)->Arg (512)->Arg (4096);
BENCHMARK (everythingOn)->Arg (32)->Arg (64)->Arg (512)->Arg (4096);
BENCHMARK (everythingOnUnlinked)->Arg (32)->Arg (64)->Arg (512)->Arg (4096);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
