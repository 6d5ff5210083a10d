#include "Saturation.h"

#include <cmath>

// Every expression below keeps the exact order of evaluation in single precision: presets
// sound the same only if the rounding does.
float saturateSample (float x, int type, float a) noexcept
{
    switch (type)
    {
        case 0: // SOFT: blend toward tanh
        {
            const auto t = std::tanh (a * x);
            return ((t - x) * a) / 10.0f + x;
        }

        case 1: // FOLDBACK: reflect at a threshold that falls as the amount rises
        {
            const auto threshold = 1.0f - a / 10.0f;
            if (x > threshold)
                return threshold - (x - threshold);
            if (x < -threshold)
                return -threshold - (x + threshold);
            return x;
        }

        case 2: // RECTIFY: blend toward the absolute value
        {
            const auto b = a / 10.0f;
            return (1.0f - b) * x + std::abs (x) * b;
        }

        case 3: // POLY: added cubic term
        {
            const auto k = (a * 2.0f) / 10.0f;
            return k * x * x * x + x;
        }

        case 4: // CRUSH: quantise to fewer bits as the amount rises
        {
            const auto steps = 16.0f - ((a - 1.0f) * 15.0f) / 9.0f;
            const auto bits = static_cast<int> (steps);
            const auto q = static_cast<float> (std::pow (2.0, bits) - 1.0);
            return std::round (q * x) / q;
        }

        case 5: // SHAPER: x moved toward x times the logistic of a x
        {
            const auto e = std::exp (-a * x);
            return ((x / (e + 1.0f) - x) * a) * 0.5f + x;
        }

        default:
            return x;
    }
}
