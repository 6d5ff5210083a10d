#pragma once

#include <vector>

// A fractional delay with feedback: a fixed ring, a one-pole smoothed read delay (in samples)
// and a 4-point cubic read. Per sample the caller reads twice (wet tap, then feedback tap) and
// writes once; both reads therefore see the ring as it was before this sample.
class FeedbackDelayLine
{
public:
    static constexpr int ringLength = 96000;

    FeedbackDelayLine();

    // Advances the delay smoothing by one step and reads the ring at the smoothed delay.
    float readSample() noexcept;

    // Stores input + feedbackTap * feedbackGain and moves on to the next slot.
    void writeSample (float input, float feedbackTap) noexcept;

    // exp (-1 / (sampleRate * 0.09)), formed in double from the single-precision 0.09.
    static float smoothingCoefficientFor (double sampleRate) noexcept;

    std::vector<float> delayBuffer;
    int writePosition = 0;
    int bufferLength = ringLength;
    float currentDelay = 0.0f;
    float targetDelay = 0.0f;
    float smoothingCoefficient = 0.0f;
    float feedbackGain = 0.0f;
};
