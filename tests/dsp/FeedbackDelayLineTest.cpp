#include "FeedbackDelayLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Runs a line at a fixed, already settled delay (coefficient 0 follows the target at once) over
// an input signal, returning the wet tap per sample.
std::vector<float> runSettled (FeedbackDelayLine& line, float delay, const std::vector<float>& input)
{
    line.smoothingCoefficient = 0.0f;
    line.targetDelay = delay;

    std::vector<float> wet;
    for (auto x : input)
    {
        wet.push_back (line.readSample());
        const auto feedbackTap = line.readSample();
        line.writeSample (x, feedbackTap);
    }
    return wet;
}

std::vector<float> ramp (int length)
{
    std::vector<float> v;
    for (int i = 0; i < length; ++i)
        v.push_back ((float) (i + 1));
    return v;
}
} // namespace

TEST (FeedbackDelayLine, SettledDelayGivesTheDocumentedEffectiveDelay)
{
    // The input is 1, 2, 3, ... so an output of k at step n means a delay of (n + 1 - k) samples.
    struct Case { float delay; float expectedDelaySamples; };
    const Case cases[] = {
        { 0.0f, 1.0f }, { 1.0f, 1.0f }, { 1.99f, 1.0f },
        { 2.0f, 3.0f }, { 2.25f, 2.75f }, { 2.5f, 2.5f }, { 3.0f, 4.0f },
        { 10.25f, 10.75f }, { 480.0f, 481.0f },
    };

    for (const auto& c : cases)
    {
        FeedbackDelayLine line;
        const auto wet = runSettled (line, c.delay, ramp (1000));
        const auto n = 900;
        // A ramp is reproduced exactly by the cubic, so the delay reads off directly.
        EXPECT_NEAR ((float) (n + 1) - wet[(size_t) n], c.expectedDelaySamples, 1.0e-3f) << "delay " << c.delay;
    }
}

TEST (FeedbackDelayLine, HalfwayDelayIsTheCubicBetweenNeighbours)
{
    // On a non-linear signal d = 2.5 gives the Catmull-Rom mid-point of the samples 3 and 2 back.
    std::vector<float> input;
    for (int i = 0; i < 64; ++i)
        input.push_back ((float) (i * i));

    FeedbackDelayLine line;
    const auto wet = runSettled (line, 2.5f, input);
    const auto n = 40;
    const auto y0 = input[(size_t) n - 4], y1 = input[(size_t) n - 3], y2 = input[(size_t) n - 2], y3 = input[(size_t) n - 1];
    const auto expected = (-y0 + 9.0f * y1 + 9.0f * y2 - y3) / 16.0f;
    EXPECT_FLOAT_EQ (wet[(size_t) n], expected);
}

TEST (FeedbackDelayLine, FeedbackReturnsAnImpulseTrainWithGeometricGains)
{
    struct Case { float delay; float gain; };
    const Case cases[] = { { 4.0f, 0.5f }, { 480.0f, 0.5f }, { 2.0f, 0.98f } };

    for (const auto& c : cases)
    {
        FeedbackDelayLine line;
        line.feedbackGain = c.gain;
        std::vector<float> input (5000, 0.0f);
        input[0] = 1.0f;
        const auto wet = runSettled (line, c.delay, input);

        const auto period = (size_t) c.delay + 1;
        for (size_t i = 0; i < wet.size(); ++i)
        {
            const auto repeat = i / period;
            const auto expected = (i % period == 0 && repeat >= 1) ? std::pow (c.gain, (float) repeat - 1.0f) : 0.0f;
            ASSERT_NEAR (wet[i], expected, 1.0e-5f) << "delay " << c.delay << " sample " << i;
        }
    }
}

TEST (FeedbackDelayLine, SmoothingCoefficientAndTimeConstant)
{
    struct Case { double rate; float coefficient; };
    const Case cases[] = { { 44100.0, 0.99974805f }, { 48000.0, 0.99976856f }, { 0.0, 0.0f } };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (FeedbackDelayLine::smoothingCoefficientFor (c.rate), c.coefficient) << c.rate;

    // Two smoothing steps per sample: after 0.045 s a jump is about 63 % of the way there.
    FeedbackDelayLine line;
    line.smoothingCoefficient = FeedbackDelayLine::smoothingCoefficientFor (48000.0);
    line.targetDelay = 4800.0f;
    const auto samples = (int) (0.045 * 48000.0);
    for (int i = 0; i < samples; ++i)
    {
        line.readSample();
        line.readSample();
        line.writeSample (0.0f, 0.0f);
    }
    EXPECT_NEAR (line.currentDelay / 4800.0f, 1.0f - std::exp (-1.0f), 0.002f);
}

TEST (FeedbackDelayLine, AnyDelayReadsInsideTheRing)
{
    // Under AddressSanitizer an out-of-ring read fails here; the values must stay finite.
    const float delays[] = { -5.0f, -1.0e9f, 95998.0f, 95999.0f, 96000.0f, 200000.0f, 3.0e9f, 1.0e30f,
                             std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN() };

    for (auto delay : delays)
    {
        FeedbackDelayLine line;
        for (int start : { 0, 5, 95999 })
        {
            line.writePosition = start;
            const auto wet = runSettled (line, delay, ramp (8));
            for (auto v : wet)
                EXPECT_TRUE (std::isfinite (v)) << "delay " << delay;
            EXPECT_GE (line.writePosition, 0);
            EXPECT_LT (line.writePosition, FeedbackDelayLine::ringLength);
        }
    }
}

TEST (FeedbackDelayLine, LongestDelayReadsItsOwnSlot)
{
    FeedbackDelayLine line;
    const auto wet = runSettled (line, 95997.0f, ramp (96010));
    // Whole-number delays give exactly the input of d + 1 samples ago.
    EXPECT_FLOAT_EQ (wet[96000], 96001.0f - 95998.0f);
}

TEST (FeedbackDelayLine, ReadsAcrossTheRingsEndLikeTheModularFormula)
{
    // The four taps straddle the end of the ring for write positions near 0 and delays near
    // its length; each must come from (w + N - D - 2 + k) mod N as in the plain formula.
    FeedbackDelayLine line;
    const auto n = FeedbackDelayLine::ringLength;
    for (int i = 0; i < n; ++i)
        line.delayBuffer[(size_t) i] = std::sin (0.37f * (float) i) + 0.001f * (float) i;

    const auto reference = [&] (int w, float d)
    {
        const auto whole = (int) d;
        const auto f = d - (float) whole;
        float y[4];
        for (int k = 0; k < 4; ++k)
            y[k] = line.delayBuffer[(size_t) ((w + n - whole - 2 + k) % n)];
        const auto a3 = 1.5f * y[1] - 0.5f * y[0] - 1.5f * y[2] + 0.5f * y[3];
        const auto a2 = y[0] - 2.5f * y[1] + 2.0f * y[2] - 0.5f * y[3];
        const auto a1 = 0.5f * y[2] - 0.5f * y[0];
        return a3 * f * f * f + a2 * f * f + a1 * f + y[1];
    };

    line.smoothingCoefficient = 0.0f;
    for (int w : { 0, 1, 2, 3, 4, 500, n - 3, n - 2, n - 1 })
        for (float d : { 2.0f, 2.5f, 3.75f, 4.0f, 1000.25f, (float) n - 4.5f, (float) n - 3.0f, (float) n - 2.0f })
        {
            line.writePosition = w;
            line.targetDelay = d;
            EXPECT_FLOAT_EQ (line.readSample(), reference (w, d)) << "w " << w << " d " << d;
        }
}

TEST (FeedbackDelayLine, ASmoothedDelayThatIsNoNumberStartsAgainFromTheTarget)
{
    // A smoothing step mixes in the last delay, so one that is no number would stay one for good
    // and the line would read one sample back for ever.
    const float poisoned[] = { std::nanf (""), INFINITY, -INFINITY };

    for (const auto bad : poisoned)
    {
        FeedbackDelayLine line;
        line.smoothingCoefficient = FeedbackDelayLine::smoothingCoefficientFor (48000.0);
        line.targetDelay = 480.0f;
        line.currentDelay = bad;

        // The input is 1, 2, 3, ...: an output of k at step n is a delay of n + 1 - k samples.
        float wet = 0.0f;
        for (int n = 0; n <= 900; ++n)
        {
            wet = line.readSample();
            line.writeSample ((float) (n + 1), line.readSample());
        }
        EXPECT_TRUE (std::isfinite (line.currentDelay)) << bad;
        EXPECT_NEAR (901.0f - wet, 481.0f, 1.0e-3f) << bad;
    }
}

TEST (FeedbackDelayLine, ClearSilencesTheRingAndKeepsTheDelay)
{
    FeedbackDelayLine line;
    line.feedbackGain = 0.98f;
    runSettled (line, 10.0f, std::vector<float> (100, 1.0e30f));
    line.clear();

    const auto wet = runSettled (line, 10.0f, std::vector<float> (20, 0.0f));
    for (auto w : wet)
        EXPECT_EQ (w, 0.0f);
    EXPECT_EQ (line.currentDelay, 10.0f);
}
