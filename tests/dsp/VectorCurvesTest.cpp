/*
 * Checks that tanhBlock and expBlock give results identical to std::tanh and std::exp, compared as
 * raw bit patterns, over the library's branch-edge inputs and over a spread sample of all 2^32
 * float patterns. Each input set runs both with and without flushed denormals. A second test
 * checks that lengths around the vector width are processed to the end and that nothing past n is
 * written. The vectorFunctions table pairs each block routine with its library counterpart, so
 * both tests loop over the same list.
 */
#include "VectorExp.h"
#include "VectorTanh.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

// tools/curve_check compares every one of the 2^32 inputs; this repeats a spread sample of them
// and the branch edges on every run.

struct VectorFunction
{
    // Used only to label failure messages.
    const char* name;
    // Called as (in, out, n); the bit-for-bit test passes the same pointer for in and out, so
    // implementations must accept fully aliased buffers.
    void (*block) (const float*, float*, int) noexcept;
    float (*library) (float);
};

// An entry added here is covered by both tests with no other change.
const VectorFunction vectorFunctions[] = {
    { "tanh", tanhBlock, [] (float x) { return std::tanh (x); } },
    { "exp", expBlock, [] (float x) { return std::exp (x); } },
};

namespace
{
// Flush-to-zero and denormals-are-zero, as the audio thread runs, for the life of the object.
struct FlushedDenormals
{
#if defined(__SSE2__)
    // The control register is read even when on is false, so the destructor writes back the exact
    // state it found.
    explicit FlushedDenormals (bool on) : saved (_mm_getcsr())
    {
        // Sets only the mode bits named in the struct comment and keeps the rest of the saved
        // state.
        if (on)
            _mm_setcsr (saved | 0x8040u);
    }
    // Restoring on scope exit keeps the mode from leaking into the next loop pass or into later
    // tests.
    ~FlushedDenormals() { _mm_setcsr (saved); }
    unsigned saved;
#else
    // Without SSE2 the flag is ignored, so the flushed and unflushed passes run under the same
    // mode.
    explicit FlushedDenormals (bool) {}
#endif
};

// Gives 20 edges × 2 signs × 5 neighbours = 200 inputs; the unsigned addition wraps, so d = -2 at
// pattern zero yields 0xfffffffe.
std::vector<float> edgeInputs()
{
    // The bit patterns where the library's tanh, expm1 or exp changes branch, and their neighbours.
    const std::uint32_t edges[] = { 0x00000000, 0x00000001, 0x007fffff, 0x00800000, 0x24000000, 0x33000000,
                                    0x3e317218, 0x3eb17218, 0x3f051592, 0x3f800000, 0x3fb8aa3b, 0x41b00000,
                                    0x41100000, 0x41c80000, 0x42b00000, 0x42b17218, 0x42cff1b5, 0x7f7fffff,
                                    0x7f800000, 0x7fc00000 };
    std::vector<float> inputs;
    for (const auto edge : edges)
        for (std::uint32_t sign : { 0u, 0x80000000u })
            for (int d = -2; d <= 2; ++d)
                inputs.push_back (std::bit_cast<float> ((edge + static_cast<std::uint32_t> (d)) | sign));
    return inputs;
}

// The counter is 64-bit because a 32-bit one would wrap before reaching 2^32 and never stop; the
// step of 4099 yields 1,047,809 patterns.
std::vector<float> spreadInputs()
{
    std::vector<float> inputs;
    for (std::uint64_t b = 0; b < (1ull << 32); b += 4099)
        inputs.push_back (std::bit_cast<float> (static_cast<std::uint32_t> (b)));
    return inputs;
}
} // namespace

TEST (VectorCurves, MatchTheLibraryBitForBit)
{
    struct Case { const char* name; std::vector<float> inputs; };
    const Case cases[] = {
        { "branch edges", edgeInputs() },
        { "every 4099th pattern", spreadInputs() },
    };

    for (const auto& function : vectorFunctions)
        for (const auto& c : cases)
            for (const auto flushed : { false, true })
            {
                FlushedDenormals mode (flushed);
                auto out = c.inputs;
                // Processing in place checks aliasing; c.inputs stays untouched and is the source
                // for the expected values.
                function.block (out.data(), out.data(), (int) out.size()); // in place

                int mismatches = 0;
                for (size_t k = 0; k < out.size(); ++k)
                {
                    // The library runs under the same denormal mode as the block, so both sides
                    // see the same flushing; NaNs must match in sign and payload too.
                    const auto expected = std::bit_cast<std::uint32_t> (function.library (c.inputs[k]));
                    // The post-increment reports only the first five mismatches but keeps counting
                    // all of them.
                    if (std::bit_cast<std::uint32_t> (out[k]) != expected && mismatches++ < 5)
                        ADD_FAILURE() << function.name << ", " << c.name << (flushed ? ", flushed" : "") << ": pattern 0x"
                                      << std::hex << std::bit_cast<std::uint32_t> (c.inputs[k]);
                }
                EXPECT_EQ (mismatches, 0) << function.name << ", " << c.name;
            }
}

TEST (VectorCurves, EveryLengthIsDoneWhole)
{
    // Lengths around the vector width: the tail must be done too, and nothing past n touched.
    for (const auto& function : vectorFunctions)
        for (const int n : { 0, 1, 3, 4, 5, 8, 13 })
        {
            // out has one extra slot, and every slot starts at 7.0 as a sentinel.
            std::vector<float> in, out ((size_t) n + 1, 7.0f);
            for (int k = 0; k < n; ++k)
                in.push_back (0.37f * (float) (k - 6));

            // Separate input and output buffers here, unlike the in-place test above.
            function.block (in.data(), out.data(), n);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ (std::bit_cast<std::uint32_t> (out[(size_t) k]), std::bit_cast<std::uint32_t> (function.library (in[(size_t) k])))
                    << function.name << " " << n << " " << k;
            // An unchanged sentinel shows that the routine wrote nothing at index n.
            EXPECT_EQ (out[(size_t) n], 7.0f) << function.name << " " << n;
        }
}
