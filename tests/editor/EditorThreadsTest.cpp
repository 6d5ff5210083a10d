#include "EditorFixture.h"
#include "Renders.h"

#include <atomic>
#include <thread>

// The view opens and closes while the audio thread plays the logo into the scope and processes
// a signal: no feed call may reach an editor whose destruction has begun. Run under
// ThreadSanitizer to check the hand-off.
class EditorThreads : public EditorTest {};

TEST_F (EditorThreads, OpenAndCloseWhileAudioRuns)
{
    std::atomic<bool> running { true };
    std::atomic<long long> blocks { 0 };

    std::thread audio ([&]
    {
        while (running.load())
        {
            harness.processBlock ([] (int channel, long long i) { return 0.25f * std::sin ((float) (i % 1000) * 0.0063f + (float) channel); });
            blocks.fetch_add (1);
        }
    });

    for (int round = 0; round < 40; ++round)
    {
        // As a click on the logo does once the logo has ended: it plays into the scope again.
        if (! harness.processor.logoPlayer.isPlaying())
        {
            harness.processor.logoPlayer.stop();
            harness.processor.logoPlayer.setPosition (0.0);
            harness.processor.logoPlayer.start();
        }

        auto& ed = open();
        const auto before = blocks.load();

        while (blocks.load() < before + 3)
            std::this_thread::yield();

        ed.timerCallback();
        renderComponent (ed, 200, 200);
        ed.buff.setValue (64.0 + round, juce::sendNotificationSync);   // resizes the ring under the feed
        close();
        EXPECT_FALSE (harness.processor.scopeFeed.isAttached());
    }

    running.store (false);
    audio.join();
    EXPECT_GT (blocks.load(), 0);
}
