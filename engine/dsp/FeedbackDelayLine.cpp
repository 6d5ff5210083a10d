/*
 * Sizes the ring to its fixed length filled with silence, derives the delay-smoothing coefficient
 * from the sample rate, and silences the ring on request.
 */
#include "FeedbackDelayLine.h"

#include <algorithm>
#include <cmath>

FeedbackDelayLine::FeedbackDelayLine()
    : delayBuffer (static_cast<size_t> (ringLength), 0.0f)
{
}

float FeedbackDelayLine::smoothingCoefficientFor (double sampleRate) noexcept
{
    // A zero, negative or NaN rate gives a coefficient of 0, so each read jumps straight to the
    // target delay.
    if (! (sampleRate > 0.0))
        return 0.0f;

    return static_cast<float> (std::exp (-1.0 / (sampleRate * static_cast<double> (0.09f))));
}

void FeedbackDelayLine::clear() noexcept
{
    std::fill (delayBuffer.begin(), delayBuffer.end(), 0.0f);
}
