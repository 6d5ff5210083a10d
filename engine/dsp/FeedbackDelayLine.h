#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

    // Silences the ring, for when an overflow has left infinities or NaNs in it.
    void clear() noexcept;

    std::vector<float> delayBuffer;
    int writePosition = 0;
    int bufferLength = ringLength;
    float currentDelay = 0.0f;
    float targetDelay = 0.0f;
    float smoothingCoefficient = 0.0f;
    float feedbackGain = 0.0f;

    // The line's moving parts copied out for a run of samples: a loop over a block keeps them in
    // registers, where the ring's stores would otherwise force them back to memory every sample.
    // The same two operations as the line's own, which use it.
    struct Cursor
    {
        float read() noexcept;
        void write (float input, float feedbackTap) noexcept;

        // Once the smoothing has settled (a step leaves the delay exactly where it is), every
        // read of the next n samples has the same delay, and both taps of a sample read the same
        // slots. When, besides, none of those slots is written within the n samples and they do
        // not wrap around the ring, this returns true and fills taps with the n samples' reads;
        // the caller then writes each sample with its tap as both wet and feedback tap.
        bool settledTaps (float* taps, int n) noexcept;

        // A smoothed delay that is no number would stay one for good (every step mixes in the
        // last); it starts again from the target, or from no delay when the target is no number.
        void restartSmoothing() noexcept { currentDelay = std::isfinite (targetDelay) ? targetDelay : 0.0f; }

        float* ring;
        int length;
        int writePosition;
        float currentDelay;
        float targetDelay;
        float smoothingCoefficient;
        float feedbackGain;
    };

    Cursor cursor() noexcept
    {
        return { delayBuffer.data(), bufferLength, writePosition, currentDelay, targetDelay, smoothingCoefficient, feedbackGain };
    }

    // Takes back what a run of samples moved.
    void keep (const Cursor& c) noexcept
    {
        writePosition = c.writePosition;
        currentDelay = c.currentDelay;
    }
};

inline float FeedbackDelayLine::readSample() noexcept
{
    auto c = cursor();
    const auto y = c.read();
    keep (c);
    return y;
}

inline void FeedbackDelayLine::writeSample (float input, float feedbackTap) noexcept
{
    auto c = cursor();
    c.write (input, feedbackTap);
    keep (c);
}

// Catmull-Rom between y1 (fraction 0) and y2 (fraction 1).
inline float catmullRom (float y0, float y1, float y2, float y3, float fraction) noexcept
{
    const auto a3 = 1.5f * y1 - 0.5f * y0 - 1.5f * y2 + 0.5f * y3;
    const auto a2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const auto a1 = 0.5f * y2 - 0.5f * y0;

    return a3 * fraction * fraction * fraction + a2 * fraction * fraction + a1 * fraction + y1;
}

// Defined here so the chain's per-sample loop can inline them.
inline float FeedbackDelayLine::Cursor::read() noexcept
{
    const auto c = smoothingCoefficient;
    const auto d = (1.0f - c) * targetDelay + c * currentDelay;
    currentDelay = d;

    const auto n = length;
    const auto w = writePosition;

    // Under two samples there is no room for the cubic's leading point: the last sample written
    // stands in (a NaN delay lands here too rather than in an undefined integer conversion).
    if (! (d >= 2.0f))
    {
        if (! std::isfinite (d))
            restartSmoothing();

        auto i = (w + n - 1) % n;
        if (i < 0 || i >= n)
            i = 0;
        return ring[i];
    }

    // Delays far beyond the ring only need to stay inside int before the remainder below; they
    // land on recent samples either way.
    const auto limited = std::min (d, 1.0e9f);
    const auto whole = static_cast<int> (limited);
    const auto fraction = limited - static_cast<float> (whole);

    float y0, y1, y2, y3;

    if (whole <= n - 2 && w >= 0 && w < n)
    {
        // Every delay the parameters can ask for: w + n - whole - 2 lies in [0, 2n), so the
        // remainders reduce to one conditional wrap each and no clamp can bite. Integer
        // division would otherwise dominate the cost of the whole chain.
        auto i = w + n - whole - 2;
        if (i >= n)
            i -= n;

        const auto next = [n] (int j) { return j + 1 == n ? 0 : j + 1; };
        y0 = ring[i];
        i = next (i);
        y1 = ring[i];
        i = next (i);
        y2 = ring[i];
        i = next (i);
        y3 = ring[i];
    }
    else
    {
        if (std::isinf (d))
            restartSmoothing();

        const auto clampIndex = [n] (int i) { return std::clamp (i, 0, n - 1); };
        const auto i0 = (w + n - whole - 2) % n;
        const auto i1 = (i0 + 1) % n;
        const auto i2 = (i1 + 1) % n;
        const auto i3 = (i2 + 1) % n;

        y0 = ring[clampIndex (i0)];
        y1 = ring[clampIndex (i1)];
        y2 = ring[clampIndex (i2)];
        y3 = ring[clampIndex (i3)];
    }

    return catmullRom (y0, y1, y2, y3, fraction);
}

inline bool FeedbackDelayLine::Cursor::settledTaps (float* taps, int n) noexcept
{
    const auto c = smoothingCoefficient;
    const auto d = currentDelay;
    const auto next = (1.0f - c) * targetDelay + c * d;

    if (std::bit_cast<std::uint32_t> (next) != std::bit_cast<std::uint32_t> (d) || ! (d >= 2.0f) || d > 1.0e9f)
        return false;

    const auto whole = static_cast<int> (d);
    const auto fraction = d - static_cast<float> (whole);
    const auto w = writePosition;

    // The newest slot sample k reads is w + k - whole + 1: older than the block while k < whole - 1.
    if (whole > length - 2 || w < 0 || w >= length || n > whole - 1)
        return false;

    auto first = w + length - whole - 2;
    if (first >= length)
        first -= length;
    if (first + n + 2 >= length)
        return false;

    const auto* y = ring + first;
    for (int k = 0; k < n; ++k)
        taps[k] = catmullRom (y[k], y[k + 1], y[k + 2], y[k + 3], fraction);

    return true;
}

inline void FeedbackDelayLine::Cursor::write (float input, float feedbackTap) noexcept
{
    ring[writePosition] = feedbackTap * feedbackGain + input;

    if (++writePosition >= length)
        writePosition = 0;
}
