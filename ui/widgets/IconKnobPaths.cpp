/*
 * Builds the icon curves that dorvakLNFV4 strokes on its knobs. The shape is chosen by knob mode,
 * scaled by the knob size m and placed about the centre line l. Each curve gets one point per
 * whole pixel column. Most shapes move or change with the slider position, through the shared
 * terms c, M and N.
 */
#include "IconKnobPaths.h"

#include "KnobMode.h"

#include <cmath>

namespace
{
    // Appends one point per whole-number x from first while x < limit.
    template <typename PointAt>
    void appendColumns (juce::Path& path, int first, double limit, PointAt pointAt)
    {
        // The bound is compared as a double, so a limit such as 98.01 still takes column 98.
        for (int x = first; (double) x < limit; ++x)
            path.lineTo (pointAt ((float) x));
    }
}

float iconStrokeWidth (float m)
{
    return (float) (int) (m / 50.0f);
}

IconKnobPaths makeIconKnobPaths (int knobMode, float m, float l, float sliderPos)
{
    IconKnobPaths paths;
    // The start sits at 1% of m on the centre line, on both paths.
    const auto start = juce::Point<float> ((float) ((double) m * 0.01), l);
    paths.main.startNewSubPath (start);
    paths.second.startNewSubPath (start);

    // K is 2π/m, so sin(K·x) runs one full period over m pixels.
    const auto K = 6.2831855f / m;                         // one period across the knob
    const auto A = (double) m * 0.1;                       // amplitude of the waves
    const auto waveFirst = (int) ((double) m * 0.01);
    const auto waveLimit = (double) m * 0.99;
    const auto edgeLimit = (double) m - (double) m * 0.03;
    // The filter edge moves from 0.15m at position 0 to 0.9m at position 1.
    const auto c = (sliderPos * 0.75f + 0.15f) * m;        // edge of the pass icons
    // M maps positions 0.15..0.9 onto 0.25m..0.75m and carries on linearly outside that band. With
    // m = 100 and position 0.525, M = 50·0.375/0.75 + 25 = 50, the middle.
    const auto M = (m * 0.75f - m * 0.25f) * (sliderPos - 0.15f) / 0.75f + m * 0.25f;
    // N equals m²/200, so N = 50 when m = 100.
    const auto N = (m / 20.0f + m / 20.0f) * (m / 20.0f);  // Gaussian width term
    auto& main = paths.main;

    switch (knobMode)
    {
        case sineKnob:
            appendColumns (main, waveFirst, waveLimit, [&] (float x)
            {
                // The position sets the period count: one period across at 0 and seventeen at 1.
                return juce::Point<float> (x, (float) (l + (double) std::sin ((sliderPos * 16.0f * K + K) * x) * A));
            });
            break;

        case saturationKnob:
            appendColumns (main, waveFirst, waveLimit, [&] (float x)
            {
                // Drive runs from 1 at position 0 to 11 at position 1, and the growing drive
                // squares off the sine's peaks through tanh.
                const auto drive = ((double) sliderPos + 0.1) * 10.0;
                return juce::Point<float> (x, (float) (l + std::tanh ((double) std::sin (x * K) * drive) * A));
            });
            break;

        case lowPassKnob:
        case highPassKnob:
        {
            const auto sign = knobMode == lowPassKnob ? 1.0f : -1.0f;
            // The filter curve starts its own subpath at x = 5.
            main.startNewSubPath (5.0f, knobMode == lowPassKnob ? l - m * 0.125f : (float) ((double) m / 8.3 + l));
            appendColumns (main, 5, edgeLimit, [&] (float x)
            {
                // tanh swings from -1 to 1 around x = c. Because y grows downward, the low pass
                // sits 0.12m above the line left of the edge and 0.12m below it on the right; the
                // sign flips this for the high pass.
                return juce::Point<float> (x + m * 0.02f, l + sign * std::tanh ((x - c) / m * 20.0f) * (m * 0.12f));
            });
            break;
        }

        case delayKnob:
            appendColumns (main, waveFirst, waveLimit, [&] (float x)
            {
                return juce::Point<float> (x, (float) (l + (double) std::sin (2.0f * K * x) * A));
            });
            appendColumns (paths.second, waveFirst, waveLimit, [&] (float x)
            {
                // The second wave has the same frequency, shifted by up to 2.7 radians at position
                // 1.
                const auto phase = (double) (2.0f * K * x) + (double) sliderPos * 2.7;
                return juce::Point<float> (x, (float) (l + std::sin (phase) * A));
            });
            break;

        case bandPassKnob:
        case notchKnob:
        {
            const auto peak = knobMode == bandPassKnob;
            // The band-pass base lies 0.15m below the line and its bump rises; the notch base lies
            // 0.13m above the line and its bump falls.
            const auto base = peak ? (float) (l + (double) m * 0.15) : l - m * 0.13f;
            const auto height = peak ? (float) ((double) m * 0.15) : m * 0.15f;
            main.startNewSubPath (5.0f, base);
            appendColumns (main, 5, edgeLimit, [&] (float x)
            {
                // The Gaussian peaks at 2·height when x equals M and falls to 1/e of that when x
                // is √N from M.
                const auto bump = 2.0f * std::exp (-(x - M) * (x - M) / N) * height;
                return juce::Point<float> (x, peak ? base - bump : base + bump);
            });
            break;
        }

        case allPassKnob:
        {
            // The jump spans m/5, centred on M.
            const auto a = M - (m / 5.0f) * 0.5f;
            const auto e = M + (m / 5.0f) * 0.5f;
            const auto h = m * 0.13f;
            main.startNewSubPath (5.0f, l);
            appendColumns (main, 5, edgeLimit, [&] (float x)
            {
                // Before M the line ramps down from l to l + h; at M it jumps to l - h and climbs
                // back to l at e.
                if (x < a || x >= e)  return juce::Point<float> (x, l);
                if (x < M)            return juce::Point<float> (x, l + (x - a) / (M - a) * h);
                return juce::Point<float> (x, l - (e - x) / (e - M) * h);
            });
            break;
        }

        case widthKnob:
        default:
            break;
    }

    return paths;
}
