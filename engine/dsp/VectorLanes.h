#pragma once

#include <bit>
#include <cstdint>

#include <xmmintrin.h>

// Maps a four-lane function over n samples, in may equal out. lanes (x, undone) returns four
// results and sets a bit in undone for each lane it could not do; those lanes, and the samples
// after the last whole four, go to library.
template <typename Lanes, typename Library>
inline void mapInFours (const float* in, float* out, int n, Lanes&& lanes, Library&& library) noexcept
{
    int k = 0;
    for (; k + 4 <= n; k += 4)
    {
        int undone = 0;
        const auto x = _mm_loadu_ps (in + k);
        const auto result = lanes (x, undone);

        if (undone == 0)
        {
            _mm_storeu_ps (out + k, result);
            continue;
        }

        // Read before writing: in and out may be the same.
        alignas (16) float xs[4];
        alignas (16) float ys[4];
        _mm_store_ps (xs, x);
        _mm_store_ps (ys, result);
        for (int lane = 0; lane < 4; ++lane)
            out[k + lane] = ((undone >> lane) & 1) != 0 ? library (xs[lane]) : ys[lane];
    }

    for (; k < n; ++k)
        out[k] = library (in[k]);
}

// Whether block gives library's bits on a spread of inputs across every exponent and sign. The
// lanes reproduce one particular C library; run against another (a different version, or one
// that chose another path for this processor), they would not match it everywhere, and this
// check, made once when the plug-in is loaded, hands all the work back to the library.
template <typename Block, typename Library>
bool agreesWithLibrary (Block&& block, Library&& library) noexcept
{
    constexpr int count = 1024;
    float in[count];
    float out[count];

    for (std::uint32_t round = 0; round < 16; ++round)
    {
        for (std::uint32_t k = 0; k < count; ++k)
            in[k] = std::bit_cast<float> ((k * 4194301u) ^ (round * 2654435761u));

        block (in, out, count);

        for (int k = 0; k < count; ++k)
            if (std::bit_cast<std::uint32_t> (out[k]) != std::bit_cast<std::uint32_t> (library (in[k])))
                return false;
    }

    return true;
}
