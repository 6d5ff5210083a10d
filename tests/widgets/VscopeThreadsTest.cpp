#include "ScopeFeed.h"
#include "vscope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{
// What the editor does with the engine's pairs: hands each one to its scope.
struct ScopeForwarder : ScopeSink
{
    explicit ScopeForwarder (vscope& s) : scope (s) {}

    void pushScopeSample (float left, float right) noexcept override { scope.pushSample (left, right); }

    vscope& scope;
};

// A figure with silent stretches, so the activity both fades and comes back.
std::pair<float, float> pairAt (long long n)
{
    if ((n / 3000) % 4 == 3)
        return { 0.0f, 0.0f };

    return { 0.8f * std::sin ((float) (n % 100000) * 0.011f), 0.8f * std::cos ((float) (n % 100000) * 0.017f) };
}
} // namespace

// Meant for ThreadSanitizer (the widgets_threads test): an audio thread feeds blocks of pairs at
// 48 kHz through the engine's hand-off point while this thread, the message thread, resizes the
// ring, changes the drawing settings, takes the repaint flag and paints, many times over. Every
// resize must find the feed out of the old ring before freeing it.
TEST (VscopeThreads, FeedRunsWhileTheMessageThreadResizesAndPaints)
{
    constexpr int size = 160;
    constexpr int blockSize = 64;
    const auto blockTime = std::chrono::microseconds (blockSize * 1000000 / 48000);

    vscope scope;
    scope.setBounds (0, 0, size, size);
    scope.viewWidth = size;
    scope.traceColour = juce::Colours::white;

    ScopeForwarder forwarder (scope);
    ScopeFeed feed;
    feed.attach (forwarder);

    std::atomic<bool> running { true };
    std::atomic<long long> framesFed { 0 };

    std::thread audio ([&]
    {
        long long n = 0;

        while (running.load())
        {
            feed.withSink ([&] (ScopeSink& sink)
            {
                for (int i = 0; i < blockSize; ++i, ++n)
                {
                    const auto [left, right] = pairAt (n);
                    sink.pushScopeSample (left, right);
                }
            });

            framesFed.fetch_add (blockSize);
            std::this_thread::sleep_for (blockTime);
        }
    });

    // The first block is in before the rounds start, however the threads are scheduled, so the
    // first round finds the repaint flag set.
    while (framesFed.load() == 0)
        std::this_thread::yield();

    juce::Image image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType());
    const int sizes[] = { 4096, 1, 2000, 37, 4096, 512, 3, 1024 };
    int repaintsAsked = 0;

    for (int round = 0; round < 600; ++round)
    {
        if (round % 2 == 0)
            scope.setBufferSize (sizes[(size_t) (round / 2) % std::size (sizes)]);

        scope.lineMode = round % 4 < 2;
        scope.glowOff = round % 3 != 0;
        scope.colourCycle = round % 5 == 0;

        if (scope.needsRepaint.exchange (false))
            ++repaintsAsked;

        {
            juce::Graphics g (image);
            scope.paintEntireComponent (g, false);
        }

        const auto capacity = scope.getCapacity();
        ASSERT_GE (scope.getPointCount(), 0);
        ASSERT_LE (scope.getPointCount(), capacity);
        ASSERT_TRUE (juce::isPositiveAndBelow (scope.getWriteIndex(), capacity));

        // Give the feed time to refill between some resizes, as a person turning the knob would.
        if (round % 8 == 7)
            std::this_thread::sleep_for (blockTime * 4);
    }

    // As the editor's destructor does: the engine lets go of the scope while audio still runs.
    feed.detach (forwarder);
    running.store (false);
    audio.join();

    EXPECT_GT (framesFed.load(), 0);
    EXPECT_GT (repaintsAsked, 0);

    // The ring still takes pairs where it should.
    const auto index = scope.getWriteIndex();
    scope.pushSample (0.25f, -0.25f);
    EXPECT_EQ (scope.getPoint (index), juce::Point<float> (0.25f, -0.25f));
}
