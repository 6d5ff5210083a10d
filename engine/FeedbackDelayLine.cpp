#include "FeedbackDelayLine.h"

#include <algorithm>
#include <cmath>

FeedbackDelayLine::FeedbackDelayLine()
    : delayBuffer (static_cast<size_t> (ringLength), 0.0f)
{
}

float FeedbackDelayLine::readSample() noexcept
{
    const auto c = smoothingCoefficient;
    const auto d = (1.0f - c) * targetDelay + c * currentDelay;
    currentDelay = d;

    const auto n = bufferLength;
    const auto w = writePosition;

    // Under two samples there is no room for the cubic's leading point: the last sample written
    // stands in (a NaN delay lands here too rather than in an undefined integer conversion).
    if (! (d >= 2.0f))
    {
        auto i = (w + n - 1) % n;
        if (i < 0 || i >= n)
            i = 0;
        return delayBuffer[(size_t) i];
    }

    // Delays far beyond the ring only need to stay inside int before the remainder below; they
    // land on recent samples either way.
    const auto limited = std::min (d, 1.0e9f);
    const auto whole = static_cast<int> (limited);
    const auto fraction = limited - static_cast<float> (whole);

    const auto clampIndex = [n] (int i) { return std::clamp (i, 0, n - 1); };
    const auto i0 = (w + n - whole - 2) % n;
    const auto i1 = (i0 + 1) % n;
    const auto i2 = (i1 + 1) % n;
    const auto i3 = (i2 + 1) % n;

    const auto y0 = delayBuffer[(size_t) clampIndex (i0)];
    const auto y1 = delayBuffer[(size_t) clampIndex (i1)];
    const auto y2 = delayBuffer[(size_t) clampIndex (i2)];
    const auto y3 = delayBuffer[(size_t) clampIndex (i3)];

    // Catmull-Rom between y1 (fraction 0) and y2 (fraction 1).
    const auto a3 = 1.5f * y1 - 0.5f * y0 - 1.5f * y2 + 0.5f * y3;
    const auto a2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const auto a1 = 0.5f * y2 - 0.5f * y0;

    return a3 * fraction * fraction * fraction + a2 * fraction * fraction + a1 * fraction + y1;
}

void FeedbackDelayLine::writeSample (float input, float feedbackTap) noexcept
{
    delayBuffer[(size_t) writePosition] = feedbackTap * feedbackGain + input;

    if (++writePosition >= bufferLength)
        writePosition = 0;
}

float FeedbackDelayLine::smoothingCoefficientFor (double sampleRate) noexcept
{
    if (! (sampleRate > 0.0))
        return 0.0f;

    return static_cast<float> (std::exp (-1.0 / (sampleRate * static_cast<double> (0.09f))));
}
