#include "ParameterIDs.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace
{
// A stand-in for the editor's scope: remembers what reached it.
struct RecordingSink : ScopeSink
{
    void pushScopeSample (float left, float right) noexcept override
    {
        if (pairs.size() < pairs.capacity())
            pairs.emplace_back (left, right);
        ++count;
    }

    std::vector<std::pair<float, float>> pairs;
    std::atomic<long long> count { 0 };
};

float ramp (int ch, long long n)
{
    return (ch == 0 ? 1.0f : -1.0f) * (float) (n % 100) / 100.0f;
}
} // namespace

TEST (ScopeFeed, EachBlockSendsTheLogoPairsThenTheOutputPairs)
{
    ProcessorHarness h;
    h.set (ParamIDs::dspbutton, 1.0f); // output equals input, so the output pairs are known
    RecordingSink sink;
    sink.pairs.reserve (4096);
    h.processor.scopeFeed.attach (sink);

    ASSERT_TRUE (h.processor.logoPlayer.isPlaying());
    const auto start = h.position;
    h.processBlock (ramp);

    ASSERT_EQ (sink.pairs.size(), 2u * (size_t) h.blockSize);
    for (int i = 0; i < h.blockSize; ++i)
    {
        EXPECT_EQ (sink.pairs[(size_t) (h.blockSize + i)].first, ramp (0, start + i));
        EXPECT_EQ (sink.pairs[(size_t) (h.blockSize + i)].second, ramp (1, start + i));
    }

    // Once the logo has finished only the output remains.
    h.processBlocks ((int) (5.2 * h.sampleRate / h.blockSize), ProcessorHarness::silence);
    ASSERT_FALSE (h.processor.logoPlayer.isPlaying());
    sink.count = 0;
    h.processBlock (ramp);
    EXPECT_EQ (sink.count.load(), h.blockSize);

    h.processor.scopeFeed.detach (sink);
    h.processBlock (ramp);
    EXPECT_EQ (sink.count.load(), h.blockSize);
}

TEST (ScopeFeed, MonoOutputFeedsNoPairsButTheLogoStillAdvances)
{
    ProcessorHarness h (48000.0, 480, 1);
    RecordingSink sink;
    h.processor.scopeFeed.attach (sink);
    h.processBlock (ramp);
    EXPECT_EQ (sink.count.load(), 0);
    EXPECT_GT (h.processor.logoPlayer.getCurrentPosition(), 0.0);
    h.processor.scopeFeed.detach (sink);
}

// Run under ThreadSanitizer: sinks come and go on this thread while another thread processes.
TEST (ScopeFeedThreads, SinksAttachAndDetachWhileAudioRuns)
{
    ProcessorHarness h (48000.0, 64);
    h.set (ParamIDs::feedback, 0.5f);
    std::atomic<bool> running { true };
    std::atomic<long long> blocks { 0 };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        while (running.load())
        {
            for (int i = 0; i < 64; ++i)
                buffer.setSample (0, i, ramp (0, i)), buffer.setSample (1, i, ramp (1, i));
            h.processor.processBlock (buffer, midi);
            ++blocks;
        }
    });

    // Each sink stays attached until two more blocks have finished, so that at least the whole
    // second one reached it, whatever the threads' timing.
    long long fewestReceived = std::numeric_limits<long long>::max();
    float levelSum = 0.0f;
    for (int round = 0; round < 300; ++round)
    {
        auto sink = std::make_unique<RecordingSink>();
        h.processor.scopeFeed.attach (*sink);
        const auto target = blocks.load() + 2;
        while (blocks.load() < target)
            std::this_thread::yield();
        for (const auto& level : h.processor.meterLevels)
            levelSum += level.load();
        h.processor.scopeFeed.detach (*sink);
        fewestReceived = std::min (fewestReceived, (long long) sink->count.load());
        sink.reset(); // freed while audio goes on: the feed must no longer reach it
    }

    running = false;
    audio.join();

    EXPECT_GE (fewestReceived, 64);
    EXPECT_TRUE (std::isfinite (levelSum));
}
