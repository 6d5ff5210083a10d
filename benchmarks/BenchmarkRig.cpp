/*
 * Builds what both benchmark programs share: the parameter settings for each preset, a repeatable
 * stereo noise block, a way to run code on the message thread and wait for it, and the
 * registration and running of benchmarks. registerAll must be called before runOnWorkerThread.
 * That function starts the framework, lets the benchmark library read argc and argv, then runs
 * every registered benchmark on a second thread while the calling thread dispatches messages, so
 * the benchmarks' onMessageThread calls get served.
 */
#include "BenchmarkRig.h"

#include <algorithm>
#include <thread>

namespace rig
{
std::vector<Setting> settingsFor (Preset preset)
{
    // Defaults applies nothing, so every parameter keeps its initial value.
    if (preset == Preset::defaults)
        return {};

    // Both on-presets use the same values; only the two link switches differ, 1 for everythingOn
    // and 0 for everythingOnUnlinked.
    const auto link = preset == Preset::everythingOn ? 1.0f : 0.0f;
    return {
        { "filtersel", "Filter Type", 1.0f },
        { "leftphaselp", "Left Filter LP", 6000.0f },
        { "rightphaselp", "Right Filter LP", 9000.0f },
        { "delaysam", "Delay Left", 28.0f },
        { "delaysamr", "Delay Right", 27.0f },
        { "feedback", "Feedback", 0.5f },
        { "delaymix", "Delay Mix", 0.5f },
        { "width", "Width", 1.5f },
        { "midsel", "Mid Saturation Type", 0.0f },
        { "satm", "Mid Saturation", 3.0f },
        { "sidsel", "Side Saturation Type", 5.0f },
        { "sat", "Side Saturation", 3.0f },
        { "output", "Output Gain", 0.8f },
        { "pan", "Pan", 0.2f },
        { "midside", "Mid/Side", 1.0f },
        { "pass", "Passthough", 0.0f },
        { "linkf", "Link Filter", link },
        { "linkd", "Link Delay", link },
    };
}

juce::AudioBuffer<float> noise (int blockSize)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    // A fixed seed gives the same samples on every call, so the runs compare like with like.
    juce::Random random (3);
    // nextFloat lies in [0, 1), so each sample lies in [-0.5, 0.5).
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (ch, i, random.nextFloat() - 0.5f);
    return buffer;
}

void onMessageThread (const std::function<void()>& fn)
{
    // callFunctionOnMessageThread waits until the function has run, so fn and anything it captures
    // by reference stay alive throughout. From another thread it needs the dispatch loop started
    // by runOnWorkerThread.
    juce::MessageManager::getInstance()->callFunctionOnMessageThread (
        [] (void* f) -> void*
        {
            (*static_cast<const std::function<void()>*> (f))();
            return nullptr;
        },
        const_cast<std::function<void()>*> (&fn));
}

void registerAll (const char* prefix, void (*fn) (benchmark::State&, Preset))
{
    const std::pair<const char*, Preset> presets[] = {
        { "defaults", Preset::defaults },
        { "everythingOn", Preset::everythingOn },
        { "everythingOnUnlinked", Preset::everythingOnUnlinked },
    };

    // Each name reads prefix/preset, and the library appends the block size; "min" reports the
    // fastest of repeated runs.
    for (const auto& [name, preset] : presets)
        benchmark::RegisterBenchmark ((juce::String (prefix) + "/" + name).toRawUTF8(),
                                      [fn, p = preset] (benchmark::State& state) { fn (state, p); })
            ->Arg (32)->Arg (64)->Arg (512)->Arg (4096)
            ->ComputeStatistics ("min", [] (const std::vector<double>& v) { return *std::min_element (v.begin(), v.end()); });
}

int runOnWorkerThread (int argc, char** argv, const std::function<void()>& afterwards)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);

    // Stopping the dispatch loop once every benchmark has run lets runDispatchLoop below return.
    std::thread audio ([]
    {
        benchmark::RunSpecifiedBenchmarks();
        juce::MessageManager::getInstance()->stopDispatchLoop();
    });

    juce::MessageManager::getInstance()->runDispatchLoop();
    audio.join();
    // afterwards runs after the join, when nothing is dispatched any more, and while the framework
    // initialiser is still alive.
    afterwards();
    benchmark::Shutdown();
    return 0;
}
} // namespace rig
