#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <thread>

// Blocks of a quiet stereo signal back to back on a thread of their own, as a host's audio thread
// runs them, from construction to destruction. Tests synchronise on the count of finished blocks,
// never on time.
class AudioThread
{
public:
    AudioThread (juce::AudioProcessor& processor, int blockSize);
    ~AudioThread();

    // Returns once `count` blocks have run from start to end after this call began. The message
    // loop runs meanwhile, so that whatever a host relays through it (parameter edits of the
    // audio thread, for one) arrives as it would.
    void waitForBlocks (int count);

private:
    void run();

    juce::AudioProcessor& processor;
    const int blockSize;
    std::atomic<bool> running { true };
    std::atomic<long long> finished { 0 };
    std::thread thread;
};
