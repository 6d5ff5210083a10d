/*
 * Drives the processor through a harness with finite but extreme input and checks that nothing
 * non-finite escapes. There are 180 configurations: three hostile signals, two gains, five filter
 * types and six curves. Each gets a fresh harness whose parameters push gain, feedback and
 * saturation up. It then plays normal audio, the hostile signal and normal audio again. The run
 * lambda checks output samples and meter levels block by block, while FiniteCheckingSink, attached
 * to the scope feed, counts non-finite scope samples.
 */
#include "ParameterIDs.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct FiniteCheckingSink : ScopeSink
{
    // Counts a pair when either side is NaN or infinite; the test expects the count to stay 0.
    void pushScopeSample (float left, float right) noexcept override
    {
        if (! std::isfinite (left) || ! std::isfinite (right))
            ++nonFinite;
    }

    long long nonFinite = 0;
};

struct HostileSignal
{
    const char* name;
    ProcessorHarness::Signal signal;
};

// Each stays finite yet lies far above unity: a constant float maximum, a sign that flips every
// sample, and opposite signs on the two channels.
const HostileSignal hostileSignals[] = {
    { "float max", [] (int, long long) { return std::numeric_limits<float>::max(); } },
    { "alternating 1e30", [] (int, long long n) { return n % 2 == 0 ? 1.0e30f : -1.0e30f; } },
    { "1e30 left, -1e30 right", [] (int ch, long long) { return ch == 0 ? 1.0e30f : -1.0e30f; } },
};

float normal (int ch, long long n)
{
    // A half-amplitude sine advancing 0.02 radians per sample, with the right channel one radian
    // ahead of the left.
    return 0.5f * (float) std::sin (0.02 * (double) n + ch);
}
} // namespace

// Finite input near the float maximum overflows inside the chain. Whatever the filter type,
// curves, routing, gains and feedback, no sample that leaves the processor (output, scope) and no
// meter reading is anything but a finite number, and normal input sounds again by its second block.
TEST (HostileInput, HugeFiniteInputNeverPoisonsTheChain)
{
    for (const auto& hostile : hostileSignals)
        for (const auto gain : { 1.0f, 2.0f })
            for (int filter = 0; filter <= 4; ++filter)
                for (int curve = 0; curve <= 5; ++curve)
                {
                    const auto context = juce::String (hostile.name) + ", gains " + juce::String (gain) + ", filter " + juce::String (filter)
                                       + ", curve " + juce::String (curve);

                    ProcessorHarness h (48000.0, 480);
                    for (const auto* id : { ParamIDs::input, ParamIDs::output, ParamIDs::midvol, ParamIDs::sidevol, ParamIDs::width })
                        h.set (id, gain);
                    h.set (ParamIDs::feedback, 0.98f);
                    h.set (ParamIDs::delaysam, 5.0f);
                    h.set (ParamIDs::delaysamr, 7.5f);
                    h.set (ParamIDs::filtersel, (float) filter);
                    h.set (ParamIDs::midsel, (float) curve);
                    // Mid and side curves are paired in reverse, so mid curve 0 meets side curve
                    // 5. The two switches below follow the parity of filter and curve, so each
                    // switch is tried in both settings.
                    h.set (ParamIDs::sidsel, (float) (5 - curve));
                    h.set (ParamIDs::satm, 10.0f);
                    h.set (ParamIDs::sat, 10.0f);
                    h.set (ParamIDs::midside, (float) (filter % 2));
                    h.set (ParamIDs::pass, (float) (curve % 2));

                    FiniteCheckingSink sink;
                    h.processor.scopeFeed.attach (sink);

                    // Returns an AssertionResult, so the first bad block stops the run and reports
                    // its index. The silence check skips block 0, so sound need only return by the
                    // second block.
                    const auto run = [&] (const ProcessorHarness::Signal& signal, int blocks, bool mustSound)
                    {
                        for (int b = 0; b < blocks; ++b)
                        {
                            const auto& out = h.processBlock (signal);
                            double energy = 0.0;
                            for (int ch = 0; ch < 2; ++ch)
                                for (int i = 0; i < h.blockSize; ++i)
                                {
                                    const auto v = out.getSample (ch, i);
                                    if (! std::isfinite (v))
                                        return ::testing::AssertionFailure() << "non-finite output in block " << b;
                                    energy += (double) v * v;
                                }
                            for (const auto& level : h.processor.meterLevels)
                                if (! std::isfinite (level.load()))
                                    return ::testing::AssertionFailure() << "non-finite meter in block " << b;
                            // The negated comparison also fails a NaN energy, although non-finite
                            // samples have already returned above.
                            if (mustSound && b > 0 && ! (energy > 0.0))
                                return ::testing::AssertionFailure() << "silent block " << b;
                        }
                        return ::testing::AssertionSuccess();
                    };

                    // Twelve normal blocks go first, so the hostile blocks meet a chain already
                    // carrying signal through its delays and feedback.
                    ASSERT_TRUE (run (normal, 12, false)) << context << ", before";
                    ASSERT_TRUE (run (hostile.signal, 2, false)) << context << ", hostile";
                    ASSERT_TRUE (run (normal, 6, true)) << context << ", after";
                    EXPECT_EQ (sink.nonFinite, 0) << context;
                    // Detaches the sink before it goes out of scope at the end of this iteration,
                    // since it was declared after the harness.
                    h.processor.scopeFeed.detach (sink);
                }
}
