#include "Saturation.h"
#include "VectorExp.h"
#include "VectorTanh.h"

#include <algorithm>
#include <cmath>

// Every expression below keeps the exact order of evaluation in single precision: presets
// sound the same only if the rounding does.
namespace
{
// SOFT: blend toward tanh. The curves that call a library function are split around it, so that
// the block path can take that function several samples at a time with the same rounding.
float softFinish (float x, float a, float t) noexcept { return ((t - x) * a) / 10.0f + x; }
float soft (float x, float a) noexcept { return softFinish (x, a, std::tanh (a * x)); }

// FOLDBACK: reflect at a threshold that falls as the amount rises
float foldback (float x, float a) noexcept
{
    const auto threshold = 1.0f - a / 10.0f;
    if (x > threshold)
        return threshold - (x - threshold);
    if (x < -threshold)
        return -threshold - (x + threshold);
    return x;
}

// RECTIFY: blend toward the absolute value
float rectify (float x, float a) noexcept
{
    const auto b = a / 10.0f;
    return (1.0f - b) * x + std::abs (x) * b;
}

// POLY: added cubic term
float poly (float x, float a) noexcept
{
    const auto k = (a * 2.0f) / 10.0f;
    return k * x * x * x + x;
}

// CRUSH: quantise to fewer bits as the amount rises
float crush (float x, float a) noexcept
{
    const auto steps = 16.0f - ((a - 1.0f) * 15.0f) / 9.0f;
    const auto bits = static_cast<int> (steps);
    const auto q = static_cast<float> (std::pow (2.0, bits) - 1.0);
    return std::round (q * x) / q;
}

// SHAPER: x moved toward x times the logistic of a x
float shaperFinish (float x, float a, float e) noexcept { return ((x / (e + 1.0f) - x) * a) * 0.5f + x; }
float shaper (float x, float a) noexcept { return shaperFinish (x, a, std::exp (-a * x)); }

// Calls curve with the block's amount on every sample; the choice of curve is made once.
template <typename Curve>
void shapeAll (float* samples, int numSamples, float a, Curve curve) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        samples[i] = curve (samples[i], a);
}

// A curve of the form finish (x, a, f (scale (x, a))) over a block, with the library function f
// taken several samples at a time by fBlock.
template <typename Scale, typename Finish>
void shapeAllVectorised (float* samples, int numSamples, float a, Scale scale,
                         void (*fBlock) (const float*, float*, int) noexcept, Finish finish) noexcept
{
    constexpr int chunk = 256;
    float f[chunk];

    for (int start = 0; start < numSamples; start += chunk)
    {
        auto* x = samples + start;
        const auto n = std::min (chunk, numSamples - start);

        for (int i = 0; i < n; ++i)
            f[i] = scale (x[i], a);
        fBlock (f, f, n);
        for (int i = 0; i < n; ++i)
            x[i] = finish (x[i], a, f[i]);
    }
}

void softAll (float* samples, int numSamples, float a) noexcept
{
    shapeAllVectorised (samples, numSamples, a, [] (float x, float b) { return b * x; }, tanhBlock, softFinish);
}

void shaperAll (float* samples, int numSamples, float a) noexcept
{
    shapeAllVectorised (samples, numSamples, a, [] (float x, float b) { return -b * x; }, expBlock, shaperFinish);
}
} // namespace

float saturateSample (float x, int type, float a) noexcept
{
    switch (type)
    {
        case 0:  return soft (x, a);
        case 1:  return foldback (x, a);
        case 2:  return rectify (x, a);
        case 3:  return poly (x, a);
        case 4:  return crush (x, a);
        case 5:  return shaper (x, a);
        default: return x;
    }
}

void saturateBlock (float* samples, int numSamples, int type, float a) noexcept
{
    switch (type)
    {
        case 0:  softAll (samples, numSamples, a); break;
        case 1:  shapeAll (samples, numSamples, a, foldback); break;
        case 2:  shapeAll (samples, numSamples, a, rectify); break;
        case 3:  shapeAll (samples, numSamples, a, poly); break;
        case 4:  shapeAll (samples, numSamples, a, crush); break;
        case 5:  shaperAll (samples, numSamples, a); break;
        default: break;
    }
}
