#include "VectorExp.h"

#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include "VectorLanes.h"

#include <immintrin.h>

// The C library's expf on processors with FMA and AVX2 is a double-precision evaluation with a
// 32-entry table of 2^(i/32), fused multiply-adds in fixed places and one final rounding to
// float. The same steps on four lanes give the same bits. Elsewhere the library takes other
// paths, and so does this: it hands the whole block to the library.

namespace
{
// The library's table and constants: 2^(i/32) with i moved out of the exponent, 32/ln2, the
// rounding shift and the polynomial for 2^(r/32).
constexpr std::uint64_t table[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
constexpr std::uint64_t invLn2Scaled = 0x40471547652b82fe;
constexpr std::uint64_t shift = 0x4338000000000000;
constexpr std::uint64_t c0 = 0x3ebc6af84b912394;
constexpr std::uint64_t c1 = 0x3f2ebfce50fac4f3;
constexpr std::uint64_t c2 = 0x3f962e42ff0c52d6;

__attribute__ ((target ("avx2,fma"))) __m256d constant (std::uint64_t bits) noexcept
{
    return _mm256_castsi256_pd (_mm256_set1_epi64x (static_cast<long long> (bits)));
}

// Four lanes; the bits of the returned mask mark lanes left to the library (|x| >= 88, NaN).
__attribute__ ((target ("avx2,fma"))) __m128 expLanes (__m128 x, int& undone) noexcept
{
    const auto top = _mm_and_si128 (_mm_srli_epi32 (_mm_castps_si128 (x), 20), _mm_set1_epi32 (0x7ff));
    undone = _mm_movemask_ps (_mm_castsi128_ps (_mm_cmpgt_epi32 (top, _mm_set1_epi32 (0x42a))));

    const auto xd = _mm256_cvtps_pd (x);
    const auto shifted = _mm256_fmadd_pd (constant (invLn2Scaled), xd, constant (shift));
    const auto ki = _mm256_castpd_si256 (shifted);
    const auto kd = _mm256_sub_pd (shifted, constant (shift));
    const auto r = _mm256_fmsub_pd (constant (invLn2Scaled), xd, kd);

    const auto index = _mm256_and_si256 (ki, _mm256_set1_epi64x (31));
    const auto t = _mm256_add_epi64 (_mm256_i64gather_epi64 (reinterpret_cast<const long long*> (table), index, 8),
                                     _mm256_slli_epi64 (ki, 47));
    const auto s = _mm256_castsi256_pd (t);

    const auto z = _mm256_fmadd_pd (constant (c0), r, constant (c1));
    const auto r2 = _mm256_mul_pd (r, r);
    auto y = _mm256_fmadd_pd (r, constant (c2), _mm256_set1_pd (1.0));
    y = _mm256_fmadd_pd (z, r2, y);
    return _mm256_cvtpd_ps (_mm256_mul_pd (y, s));
}

float libraryExp (float x) noexcept
{
    return std::exp (x);
}

__attribute__ ((target ("avx2,fma"))) void expBlockFused (const float* in, float* out, int n) noexcept
{
    mapInFours (in, out, n, expLanes, libraryExp);
}

// The library makes the same choice of path when it is loaded.
const bool vectorised = []
{
    __builtin_cpu_init();
    return __builtin_cpu_supports ("fma") && __builtin_cpu_supports ("avx2")
        && agreesWithLibrary (expBlockFused, libraryExp);
}();
} // namespace

void expBlock (const float* in, float* out, int n) noexcept
{
    if (vectorised)
    {
        expBlockFused (in, out, n);
        return;
    }

    for (int k = 0; k < n; ++k)
        out[k] = std::exp (in[k]);
}

bool expBlockIsVectorised() noexcept
{
    return vectorised;
}

#else

void expBlock (const float* in, float* out, int n) noexcept
{
    for (int k = 0; k < n; ++k)
        out[k] = std::exp (in[k]);
}

bool expBlockIsVectorised() noexcept
{
    return false;
}

#endif
