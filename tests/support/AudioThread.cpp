/*
 * Calls processBlock in a loop on its own thread from construction until the destructor clears
 * running and joins; finished counts completed blocks, which waitForBlocks polls while pumping the
 * message loop.
 */
#include "AudioThread.h"

AudioThread::AudioThread (juce::AudioProcessor& p, int size)
    : processor (p), blockSize (size), thread ([this] { run(); })
{
}

AudioThread::~AudioThread()
{
    running = false;
    thread.join();
}

void AudioThread::waitForBlocks (int count)
{
    // The block under way when this call began may have started before it: one more.
    const auto target = finished.load() + count + 1;
    while (finished.load() < target)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

void AudioThread::run()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (long long n = 0; running; ++n)
    {
        // The phase wraps the sample index at 10000, so the float argument stays small however
        // long the thread runs; each channel is offset by one radian.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, 0.25f * std::sin (0.01f * (float) ((n * blockSize + i) % 10000) + (float) ch));

        processor.processBlock (buffer, midi);
        ++finished;
    }
}
