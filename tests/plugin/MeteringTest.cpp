#include "ParameterIDs.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

namespace
{
using P = Dorvaktemp24AudioProcessor;

float level (const ProcessorHarness& h, P::MeterIndex index)
{
    return h.processor.meterLevels[index].load();
}

// 1 kHz at 48 kHz: ten whole periods in each 480-sample block.
float fullScale (long long n)
{
    return (float) std::sin (juce::MathConstants<double>::twoPi * (double) (n % 48) / 48.0);
}
} // namespace

TEST (Metering, LevelsOfKnownSignals)
{
    struct Case { const char* name; ProcessorHarness::Signal signal; float left, right, mid, side; };
    const auto halfScaleDb = -3.0103f;
    const Case cases[] = {
        { "full-scale sine in phase", [] (int, long long n) { return fullScale (n); }, halfScaleDb, halfScaleDb, halfScaleDb, -100.0f },
        { "left only", [] (int ch, long long n) { return ch == 0 ? fullScale (n) : 0.0f; }, halfScaleDb, -100.0f, halfScaleDb - 6.0206f, halfScaleDb - 6.0206f },
        { "opposite phase", [] (int ch, long long n) { return ch == 0 ? fullScale (n) : -fullScale (n); }, halfScaleDb, halfScaleDb, -100.0f, halfScaleDb },
    };

    for (const auto& c : cases)
    {
        ProcessorHarness h;
        h.set (ParamIDs::dspbutton, 1.0f);
        // The meters start at 0 dB; the levels that fall need their 0.6 s to land.
        h.processBlocks (61, c.signal);

        EXPECT_NEAR (level (h, P::meterLeft), c.left, 1.0e-3f) << c.name;
        EXPECT_NEAR (level (h, P::meterRight), c.right, 1.0e-3f) << c.name;
        EXPECT_NEAR (level (h, P::meterMid), c.mid, 1.0e-3f) << c.name;
        EXPECT_NEAR (level (h, P::meterSide), c.side, 1.0e-3f) << c.name;
    }
}

TEST (Metering, SilenceFallsToTheFloorInSixTenthsOfASecond)
{
    ProcessorHarness h;
    h.set (ParamIDs::dspbutton, 1.0f);
    h.settle();
    h.processBlock ([] (int, long long) { return 1.0f; }); // 0 dB on left and right

    EXPECT_FLOAT_EQ (level (h, P::meterLeft), 0.0f);

    // 28800 samples are 60 blocks of 480. Each block first moves the glide on, then aims it at
    // the new level, so the fall shows from the second silent block and lands on the 61st.
    for (int block = 1; block <= 61; ++block)
    {
        h.processBlock (ProcessorHarness::silence);
        EXPECT_NEAR (level (h, P::meterLeft), -100.0f * (float) (block - 1) / 60.0f, 1.0e-3f) << "block " << block;
    }
    EXPECT_EQ (level (h, P::meterLeft), -100.0f);
    EXPECT_EQ (level (h, P::meterSide), -100.0f);
}

TEST (Metering, EmptyBlockReadsAsSilence)
{
    ProcessorHarness h;
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    h.processor.processBlock (empty, midi);

    // The empty block measures -100 dB, toward which every meter then starts to fall.
    for (auto* meter : { &h.processor.levelLeftDb, &h.processor.levelRightDb, &h.processor.levelMidDb, &h.processor.levelSideDb })
        EXPECT_EQ (meter->getTargetValue(), -100.0f);
}
