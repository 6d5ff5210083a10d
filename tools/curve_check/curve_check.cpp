// Compares the vectorised tanh and exp with the C library's tanhf and expf over float bit
// patterns: every one of the 2^32 by default, or every step-th with --step N. Runs each pattern
// twice, with denormals as they come and with them flushed to zero (as the audio thread runs).
// Prints the number of patterns compared and the mismatches, and exits non-zero if there is any.

#include "VectorExp.h"
#include "VectorTanh.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace
{
std::uint32_t bitsOf (float v) { return std::bit_cast<std::uint32_t> (v); }
float fromBits (std::uint32_t b) { return std::bit_cast<float> (b); }

void flushDenormals (bool on)
{
#if defined(__SSE2__)
    const auto ftzDaz = 0x8040u;
    _mm_setcsr (on ? (_mm_getcsr() | ftzDaz) : (_mm_getcsr() & ~ftzDaz));
#else
    (void) on;
#endif
}

struct Function
{
    const char* name;
    void (*block) (const float*, float*, int) noexcept;
    float (*library) (float);
    bool (*vectorised)() noexcept;
};

struct Tally
{
    std::atomic<std::uint64_t> compared { 0 };
    std::atomic<std::uint64_t> mismatches { 0 };
    std::atomic<std::uint32_t> firstMismatch { 0 };
};

void checkRange (Function function, std::uint64_t begin, std::uint64_t end, std::uint64_t step, bool flush, Tally& tally)
{
    flushDenormals (flush);
    constexpr int chunk = 4096;
    std::vector<float> in (chunk), out (chunk);
    std::uint64_t compared = 0, mismatches = 0;

    for (auto b = begin; b < end;)
    {
        int n = 0;
        for (; n < chunk && b < end; ++n, b += step)
            in[(size_t) n] = fromBits (static_cast<std::uint32_t> (b));

        function.block (in.data(), out.data(), n);

        for (int k = 0; k < n; ++k)
        {
            const auto expected = function.library (in[(size_t) k]);
            if (bitsOf (expected) != bitsOf (out[(size_t) k]))
            {
                if (mismatches++ == 0)
                    tally.firstMismatch = bitsOf (in[(size_t) k]);
            }
        }
        compared += (std::uint64_t) n;
    }

    tally.compared += compared;
    tally.mismatches += mismatches;
}
} // namespace

int main (int argc, char** argv)
{
    std::uint64_t step = 1;
    unsigned threads = 4;
    for (int a = 1; a + 1 < argc; a += 2)
    {
        const std::string option = argv[a];
        if (option == "--step")
            step = std::strtoull (argv[a + 1], nullptr, 10);
        else if (option == "--threads")
            threads = (unsigned) std::strtoul (argv[a + 1], nullptr, 10);
    }
    if (step == 0 || threads == 0)
        return 2;

    const Function functions[] = {
        { "tanh", tanhBlock, [] (float x) { return std::tanh (x); }, tanhBlockIsVectorised },
        { "exp", expBlock, [] (float x) { return std::exp (x); }, expBlockIsVectorised },
    };

    bool clean = true;
    for (const auto& function : functions)
        for (const auto flush : { false, true })
        {
            Tally tally;
            const std::uint64_t total = 1ull << 32;
            // Each thread takes a contiguous share of the patterns, aligned to the step.
            const auto share = ((total / step + threads - 1) / threads) * step;
            std::vector<std::thread> workers;
            for (unsigned t = 0; t < threads; ++t)
            {
                const auto begin = std::min (total, share * t);
                const auto end = std::min (total, begin + share);
                workers.emplace_back (checkRange, function, begin, end, step, flush, std::ref (tally));
            }
            for (auto& w : workers)
                w.join();

            std::printf ("%s (%s), denormals %s: %llu patterns compared, %llu differ", function.name,
                         function.vectorised() ? "vectorised" : "library only",
                         flush ? "flushed" : "kept", (unsigned long long) tally.compared.load(),
                         (unsigned long long) tally.mismatches.load());
            if (tally.mismatches > 0)
                std::printf (" (first 0x%08x)", (unsigned) tally.firstMismatch.load());
            std::printf ("\n");
            clean = clean && tally.mismatches == 0;
        }

    return clean ? 0 : 1;
}
