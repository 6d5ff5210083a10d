/*
 * Times the processor's processBlock called directly, for each preset and block size. The
 * processor is built, prepared and set up on the message thread, measured on the benchmark thread,
 * then detached and destroyed on the message thread again.
 */
#include "BenchmarkRig.h"
#include "PluginProcessor.h"

#include <array>

// The processor linked in, without a plug-in wrapper between it and the caller.

namespace
{
// Stands in for the editor's scope: a ring of pairs, as the real one keeps.
struct RingSink : ScopeSink
{
    void pushScopeSample (float left, float right) noexcept override
    {
        ring[index] = { left, right };
        // Once 4096 pairs have been pushed, each new pair overwrites the oldest one, as index
        // wraps back to 0.
        index = (index + 1) % ring.size();
    }

    std::array<std::pair<float, float>, 4096> ring {};
    size_t index = 0;
};

void processBlock (benchmark::State& state, rig::Preset preset)
{
    const auto blockSize = static_cast<int> (state.range (0));

    std::unique_ptr<Dorvaktemp24AudioProcessor> processor;
    RingSink sink;
    rig::onMessageThread ([&]
    {
        processor = std::make_unique<Dorvaktemp24AudioProcessor>();
        processor->setRateAndBufferSizeDetails (rig::sampleRate, blockSize);
        processor->prepareToPlay (rig::sampleRate, blockSize);

        for (const auto& s : rig::settingsFor (preset))
        {
            auto* parameter = processor->valueTreeState.getParameter (s.id);
            // Settings are in plain units, while the parameter takes a normalised value.
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (s.value));
        }

        // Only the on-presets feed a scope, so defaults measures the processor without a sink.
        if (preset != rig::Preset::defaults)
            processor->scopeFeed.attach (sink);
    });

    rig::measure (state, blockSize, [&] (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
    {
        processor->processBlock (buffer, midi);
    });

    rig::onMessageThread ([&]
    {
        // The sink lives in this stack frame, so it has to be detached before the function
        // returns.
        processor->scopeFeed.detach (sink);
        processor.reset();
    });
}
} // namespace

int main (int argc, char** argv)
{
    rig::registerAll ("inProcess", processBlock);
    return rig::runOnWorkerThread (argc, argv);
}
