#pragma once

#include <array>

// A second-order filter in transposed direct form II, with the arithmetic of the framework's IIR
// filter for a biquad, term for term, so that its output is the same to the bit. The five
// coefficients (b0, b1, b2, a1, a2, already divided by a0) are held by value: a per-sample loop
// can keep them and the two state values in registers for a whole block.
struct Biquad
{
    float processSample (float x) noexcept
    {
        const auto& c = coefficients;
        const auto output = (c[0] * x) + s1;
        s1 = (c[1] * x) - (c[3] * output) + s2;
        s2 = (c[2] * x) - (c[4] * output);
        return output;
    }

    void reset() noexcept
    {
        s1 = 0.0f;
        s2 = 0.0f;
    }

    // A pass-through until the first design.
    std::array<float, 5> coefficients { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    float s1 = 0.0f;
    float s2 = 0.0f;
};
