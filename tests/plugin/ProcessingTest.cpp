/*
 * Drives the processor through ProcessorHarness and checks its output sample by sample against
 * known references. The cases cover the default chain against an all-pass plus one sample of
 * delay, bypass and pan gains, width collapsing the channels, smoother steps and filter clearing
 * on a type change. They also cover link write-back, filter stability at the top of the range,
 * recovery from non-finite input, the mono layout and empty blocks. Each test builds its own
 * harness, sets parameters with h.set, then runs blocks. Reading h.position before a block lets a
 * test regenerate that block's input with twoTones (ch, start + i) and compare it with the output.
 */
#include "FrameworkAssertions.h"
#include "ParameterIDs.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

namespace
{
using Coefficients = juce::dsp::IIR::Coefficients<float>;
using ArrayCoefficients = juce::dsp::IIR::ArrayCoefficients<float>;

// The phase is computed in double so that large sample indices keep their precision. For example,
// 0.013 cycles per sample at index 1000 is exactly 13 whole cycles, which leaves amplitude * sin
// (phase).
float sine (double cyclesPerSample, long long index, float amplitude = 1.0f, double phase = 0.0)
{
    return amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * cyclesPerSample * (double) index + phase);
}

// Left is a 0.7 sine at 0.013 cycles per sample (624 Hz at 48 kHz), and right is a 0.4 sine at
// 0.071 cycles per sample (3408 Hz) shifted by one radian. Because the two channels differ, any
// swap or mix of them shows in the per-channel comparisons.
const ProcessorHarness::Signal twoTones = [] (int ch, long long n)
{
    return ch == 0 ? sine (0.013, n, 0.7f) : sine (0.071, n, 0.4f, 1.0);
};
} // namespace

TEST (Processing, DefaultsAreAnAllPassAndOneSampleOfDelayPerChannel)
{
    ProcessorHarness h;
    h.settle();

    // There is one reference filter per channel, each keeping its own state across all ten blocks.
    // Both are made with the same rate, 20 kHz frequency and 0.3 Q that the expected default chain
    // is compared against.
    juce::dsp::IIR::Filter<float> reference[2];
    // previous holds each channel's reference output for the sample before. It starts at 0 because
    // the processor's first output sample has no earlier input behind it.
    float previous[2] = { 0.0f, 0.0f };
    for (auto& f : reference)
        f.coefficients = new Coefficients (ArrayCoefficients::makeAllPass (48000.0, 20000.0f, 0.3f));

    for (int block = 0; block < 10; ++block)
    {
        const auto start = h.position;
        const auto& out = h.processBlock (twoTones);

        for (int i = 0; i < h.blockSize; ++i)
            for (int ch = 0; ch < 2; ++ch)
            {
                // The output at sample i must match the reference at i - 1, which is the one
                // sample of delay. The 1e-5 tolerance absorbs a different order of float
                // arithmetic in the two filters.
                ASSERT_NEAR (out.getSample (ch, i), previous[ch], 1.0e-5f) << "channel " << ch << " sample " << start + i;
                // The reference is updated only after the assertion, so the next sample is
                // compared with this one's filtered value.
                previous[ch] = reference[ch].processSample (twoTones (ch, start + i));
            }
    }
}

TEST (Processing, SwitchesAndPanActOnTheOutputAsExpected)
{
    // Each case: parameters to set, then the expected output per channel as gain x input, or
    // "same" when left and right must come out equal.
    struct Case { const char* name; std::vector<std::pair<const char*, float>> settings; float leftGain; float rightGain; bool leftEqualsRight; };
    const Case cases[] = {
        { "bypass", { { ParamIDs::dspbutton, 1.0f } }, 1.0f, 1.0f, false },
        { "bypass, pan right", { { ParamIDs::dspbutton, 1.0f }, { ParamIDs::pan, 1.0f } }, 0.0f, 1.0f, false },
        { "bypass, pan left", { { ParamIDs::dspbutton, 1.0f }, { ParamIDs::pan, -1.0f } }, 1.0f, 0.0f, false },
        { "bypass, pan 0.5", { { ParamIDs::dspbutton, 1.0f }, { ParamIDs::pan, 0.5f } }, 0.5f, 1.0f, false },
        { "width 0", { { ParamIDs::width, 0.0f } }, 0.0f, 0.0f, true },
        { "width 0 with saturation", { { ParamIDs::width, 0.0f }, { ParamIDs::midsel, 5.0f }, { ParamIDs::satm, 7.0f }, { ParamIDs::sidsel, 3.0f }, { ParamIDs::sat, 9.0f } }, 0.0f, 0.0f, true },
    };

    for (const auto& c : cases)
    {
        // A fresh harness per case keeps one case's settings and filter state out of the next.
        ProcessorHarness h;
        for (const auto& [id, value] : c.settings)
            h.set (id, value);
        // settle runs before the measured block, so the block compared below comes after the
        // settings have had blocks to act.
        h.settle (twoTones);

        const auto start = h.position;
        const auto& out = h.processBlock (twoTones);
        // The energy check guards the width-0 cases: they only assert l == r, and an all-zero
        // output would pass that.
        double energy = 0.0;

        for (int i = 0; i < h.blockSize; ++i)
        {
            const auto l = out.getSample (0, i), r = out.getSample (1, i);
            energy += l * l + r * r;

            if (c.leftEqualsRight)
            {
                // This is exact equality: with width 0 both channels must be the same float, not
                // merely close.
                ASSERT_EQ (l, r) << c.name << " sample " << i;
            }
            else
            {
                // ASSERT_FLOAT_EQ allows a few ULPs. For "bypass, pan 0.5" the left is half the
                // left tone and the right passes at full gain.
                ASSERT_FLOAT_EQ (l, c.leftGain * twoTones (0, start + i)) << c.name << " sample " << i;
                ASSERT_FLOAT_EQ (r, c.rightGain * twoTones (1, start + i)) << c.name << " sample " << i;
            }
        }
        EXPECT_GT (energy, 1.0) << c.name;
    }
}

TEST (Processing, FirstBlockConvertsDelaysWithNoRateYet)
{
    ProcessorHarness h;
    h.set (ParamIDs::delaysam, 10.0f);
    h.set (ParamIDs::delaysamr, 2.5f);

    // On the very first block the delay smoother targets are still 0, although the parameters ask
    // for 10 and 2.5.
    h.processBlock (ProcessorHarness::silence);
    EXPECT_EQ (h.processor.delayLeftSmoother.getTargetValue(), 0.0f);
    EXPECT_EQ (h.processor.delayRightSmoother.getTargetValue(), 0.0f);

    h.processBlock (ProcessorHarness::silence);
    // From the second block the values are converted at 48 kHz: 10 × 48 = 480 samples and 2.5 × 48
    // = 120 samples.
    EXPECT_FLOAT_EQ (h.processor.delayLeftSmoother.getTargetValue(), 480.0f);
    EXPECT_FLOAT_EQ (h.processor.delayRightSmoother.getTargetValue(), 120.0f);
}

TEST (Processing, SmoothersMoveOneStepPerBlock)
{
    // At 48 kHz every smoother takes 9 steps, one per block, whatever the block size.
    for (auto blockSize : { 64, 1024 })
    {
        // The same nine-step ramp is expected at 64 and at 1024 samples per block.
        ProcessorHarness h (48000.0, blockSize);
        h.settle();
        // Width was 1 after settle, since the expected curve 1 - step/9 starts there and ends at
        // 0.
        h.set (ParamIDs::width, 0.0f);

        for (int step = 1; step <= 9; ++step)
        {
            h.processBlock (ProcessorHarness::silence);
            // After step 3, for example, the smoother must read 1 - 3/9 ≈ 0.667, whatever the
            // block size.
            EXPECT_NEAR (h.processor.widthSmoother.getCurrentValue(), 1.0f - (float) step / 9.0f, 1.0e-6f)
                << "block size " << blockSize << " step " << step;
        }
        // The harness has processed only whole blocks, so position lands on a multiple of the
        // block size.
        EXPECT_EQ (h.position % blockSize, 0);
    }
}

TEST (Processing, ChangingTheFilterTypeClearsTheFilters)
{
    // A resonant band-pass rings on after its input stops; the switch to low-pass must silence it.
    for (auto switchType : { true, false })
    {
        ProcessorHarness h;
        // filtersel 3 with Q 10 on both sides is the resonant band-pass that the comment above
        // describes.
        h.set (ParamIDs::filtersel, 3.0f);
        h.set (ParamIDs::lfq, 10.0f);
        h.set (ParamIDs::rfq, 10.0f);
        h.settle (twoTones);
        h.processBlock (twoTones);

        // Only the switched run changes to type 1. The other run is the control that shows the
        // band-pass really rings.
        if (switchType)
            h.set (ParamIDs::filtersel, 1.0f);

        const auto& out = h.processBlock (ProcessorHarness::silence);
        // Both channels are summed from sample 2 on. The control must exceed 0.01, so the exact 0
        // in the switched run comes from clearing the filters and not from a quiet filter.
        double ringing = 0.0;
        // The first output sample still comes from the one-sample delay of the previous input.
        for (int i = 2; i < h.blockSize; ++i)
            ringing += std::abs (out.getSample (0, i)) + std::abs (out.getSample (1, i));

        if (switchType)
            EXPECT_EQ (ringing, 0.0);
        else
            EXPECT_GT (ringing, 0.01);
    }
}

TEST (Processing, LinksWriteTheRightParametersBackAfterTheBlock)
{
    ProcessorHarness h;
    h.settle();
    // Both links are turned on and the left and right values differ, so a write-back is visible in
    // the right-hand parameters.
    h.set (ParamIDs::linkf, 1.0f);
    h.set (ParamIDs::leftphase, 1000.0f);
    h.set (ParamIDs::rightphase, 5000.0f);
    h.set (ParamIDs::lfq, 2.0f);
    h.set (ParamIDs::linkd, 1.0f);
    h.set (ParamIDs::delaysam, 12.5f);
    h.set (ParamIDs::delaysamr, 40.0f);

    h.processBlock (ProcessorHarness::silence);
    // This block still targeted the right parameters' own values...
    EXPECT_EQ (h.processor.rightAllPassSmoother.getTargetValue(), 5000.0f);
    // 40 at 48 samples per unit gives 1920 samples, so the right delay still used its own value in
    // this block.
    EXPECT_FLOAT_EQ (h.processor.delayRightSmoother.getTargetValue(), 40.0f * 48.0f);
    // ...and wrote the left values back to them.
    EXPECT_EQ (h.get (ParamIDs::rightphase), 1000.0f);
    // rfq was never set here; it picks up lfq's 2 through the frequency link.
    EXPECT_FLOAT_EQ (h.get (ParamIDs::rfq), 2.0f);
    EXPECT_FLOAT_EQ (h.get (ParamIDs::delaysamr), 12.5f);

    // The next block targets the written-back left values: 1000 Hz, and 12.5 × 48 = 600 samples of
    // delay.
    h.processBlock (ProcessorHarness::silence);
    EXPECT_EQ (h.processor.rightAllPassSmoother.getTargetValue(), 1000.0f);
    EXPECT_FLOAT_EQ (h.processor.delayRightSmoother.getTargetValue(), 12.5f * 48.0f);
}

TEST (Processing, FiltersStayStableUpToTheTopOfTheirRange)
{
    // 20 kHz is past half of 32 kHz and close to half of 44.1 kHz.
    juce::Random random (7);
    // Two rates times five filter types (0 to 4) give ten runs, each with a fresh harness.
    for (auto rate : { 32000.0, 44100.0 })
        for (int type = 0; type <= 4; ++type)
        {
            ProcessorHarness h (rate, 256);
            h.set (ParamIDs::filtersel, (float) type);
            // All ten cutoff parameters are set to 20 kHz, so whichever type is selected sits at
            // the top of its range, with Q 10 below.
            for (auto* id : { ParamIDs::leftphase, ParamIDs::leftphaselp, ParamIDs::leftphasehp, ParamIDs::leftphasebp, ParamIDs::leftphasenot,
                              ParamIDs::rightphase, ParamIDs::rightphaselp, ParamIDs::rightphasehp, ParamIDs::rightphasebp, ParamIDs::rightphasenot })
                h.set (id, 20000.0f);
            h.set (ParamIDs::lfq, 10.0f);

            // 100 blocks of uniform noise in [-1, 1) excite the filter. Then 200 silent blocks
            // (51200 samples at 256 per block) give a stable filter time to decay.
            h.processBlocks (100, [&] (int, long long) { return random.nextFloat() * 2.0f - 1.0f; });
            h.processBlocks (200, ProcessorHarness::silence);

            // A stable filter has rung out; an unstable one grows without bound.
            const auto& tail = h.processBlock (ProcessorHarness::silence);
            const auto peak = tail.getMagnitude (0, h.blockSize);
            EXPECT_TRUE (std::isfinite (peak)) << rate << " type " << type;
            // A peak below 1e-4 after the long silence separates a decayed filter from one that
            // stays bounded but keeps ringing.
            EXPECT_LT (peak, 1.0e-4f) << rate << " type " << type;
        }
}

TEST (Processing, NonFiniteInputDoesNotPoisonTheChain)
{
    ProcessorHarness h;
    // A 10-unit delay on both sides with 0.9 feedback and the band-pass keeps state recirculating.
    // A NaN stored anywhere in that state would come back in later blocks.
    h.set (ParamIDs::delaysam, 10.0f);
    h.set (ParamIDs::delaysamr, 10.0f);
    h.set (ParamIDs::feedback, 0.9f);
    h.set (ParamIDs::filtersel, 3.0f);
    h.settle (twoTones);

    const auto bad = [] (int ch, long long n)
    {
        // Every 7th sample is NaN, and every 11th is +inf on the left and -inf on the right.
        // Indices divisible by both, such as 0 and 77, are NaN because that test comes first.
        if (n % 7 == 0) return std::numeric_limits<float>::quiet_NaN();
        if (n % 11 == 0) return ch == 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        return twoTones (ch, n);
    };
    h.processBlock (bad);

    // All 20 clean blocks after the bad one must be entirely finite, so no state keeps the poison.
    for (int block = 0; block < 20; ++block)
    {
        const auto& out = h.processBlock (twoTones);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < h.blockSize; ++i)
                ASSERT_TRUE (std::isfinite (out.getSample (ch, i))) << "block " << block;
    }

    // The meters are checked as well, since they read levels from the same signal.
    for (const auto& level : h.processor.meterLevels)
        EXPECT_TRUE (std::isfinite (level.load()));
}

TEST (Processing, MonoLayoutProcessesItsOneChannel)
{
    // Mono with 480-sample blocks, which is 10 ms each at 48 kHz.
    ProcessorHarness h (48000.0, 480, 1);
    // 61 blocks is 29280 samples, about 0.61 s.
    h.processBlocks (61, twoTones); // long enough for the right meter to fall to its floor

    const auto& out = h.processBlock (twoTones);
    ASSERT_EQ (out.getNumChannels(), 1);
    double energy = 0.0;
    for (int i = 0; i < h.blockSize; ++i)
    {
        ASSERT_TRUE (std::isfinite (out.getSample (0, i)));
        energy += out.getSample (0, i) * out.getSample (0, i);
    }
    EXPECT_GT (energy, 1.0);
    // The right meter has no channel to measure in mono and must rest at its -100 floor.
    EXPECT_EQ (h.processor.meterLevels[Dorvaktemp24AudioProcessor::meterRight].load(), -100.0f);

    // Bypassed, the single channel comes out as it went in.
    h.set (ParamIDs::dspbutton, 1.0f);
    // One block lets the bypass take effect before the compared block.
    h.processBlock (twoTones);
    const auto start = h.position;
    const auto& bypassed = h.processBlock (twoTones);
    for (int i = 0; i < h.blockSize; ++i)
        ASSERT_EQ (bypassed.getSample (0, i), twoTones (0, start + i));
}

// A host may pass an empty block (some do to flush parameters); nothing on the way may trip a
// framework assertion, whatever the layout and switches.
TEST (Processing, EmptyBlockTripsNoFrameworkAssertion)
{
    if (! FrameworkAssertions::reported)
        GTEST_SKIP() << "framework assertions are reported in sanitizer builds only";

    struct Case { int channels; float dspButton; float pan; };
    // Stereo centred, stereo panned right, bypassed and panned left, and mono.
    const Case cases[] = { { 2, 0.0f, 0.0f }, { 2, 0.0f, 0.6f }, { 2, 1.0f, -0.4f }, { 1, 0.0f, 0.0f } };

    for (const auto& c : cases)
    {
        ProcessorHarness h (48000.0, 480, c.channels);
        h.set (ParamIDs::dspbutton, c.dspButton);
        h.set (ParamIDs::pan, c.pan);
        // Two silent blocks run the normal path first, so the empty block meets a processor that
        // is already running.
        h.processBlocks (2, ProcessorHarness::silence);

        juce::AudioBuffer<float> empty (c.channels, 0);
        juce::MidiBuffer midi;
        // It is created after the setup blocks, so what it reports belongs to the empty block
        // alone.
        FrameworkAssertions assertions;
        h.processor.processBlock (empty, midi);
        EXPECT_TRUE (assertions.failures.isEmpty())
            << c.channels << " channels, dsp button " << c.dspButton << ", pan " << c.pan << ": "
            << assertions.failures.joinIntoString (", ");
    }
}
