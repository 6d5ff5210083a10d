#include "VectorTanh.h"

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include "VectorLanes.h"

#include <emmintrin.h>

// Four hyperbolic tangents at once, reproducing the C library's single-precision tanhf and the
// expm1f beneath it operation for operation (the same single-precision steps, each rounded the
// same way, on the same bit-level branches), so that every lane comes out as the library's result
// to the bit. Each lane takes every branch and a mask keeps the one the library would have
// taken. Infinities and NaNs are left to the library.

namespace
{
using F = __m128;
using I = __m128i;

F f (float v) noexcept { return _mm_set1_ps (v); }
I i (std::int32_t v) noexcept { return _mm_set1_epi32 (v); }
F asFloat (I v) noexcept { return _mm_castsi128_ps (v); }
I asInt (F v) noexcept { return _mm_castps_si128 (v); }
F fromBits (std::uint32_t bits) noexcept { return asFloat (i (static_cast<std::int32_t> (bits))); }

// mask ? a : b, lane by lane (mask lanes are all ones or all zeros).
F choose (I mask, F a, F b) noexcept
{
    return _mm_or_ps (_mm_and_ps (asFloat (mask), a), _mm_andnot_ps (asFloat (mask), b));
}

I choose (I mask, I a, I b) noexcept
{
    return _mm_or_si128 (_mm_and_si128 (mask, a), _mm_andnot_si128 (mask, b));
}

// Adds k to the exponent field of y.
F scaled (F y, I k) noexcept
{
    return asFloat (_mm_add_epi32 (asInt (y), _mm_slli_epi32 (k, 23)));
}

// expm1 of u for finite lanes with |u| < 44 (all that the tangent asks for).
F expm1Lanes (F u) noexcept
{
    const auto ln2Hi = fromBits (0x3f317180);
    const auto ln2Lo = fromBits (0x3717f7d1);
    const auto invLn2 = fromBits (0x3fb8aa3b);
    const auto q1 = fromBits (0xbd088889);
    const auto q2 = fromBits (0x3ad00d01);
    const auto q3 = fromBits (0xb8a670cd);
    const auto q4 = fromBits (0x36867e54);
    const auto q5 = fromBits (0xb457edbb);
    const auto one = f (1.0f);
    const auto half = f (0.5f);

    const auto bits = asInt (u);
    const auto hx = _mm_and_si128 (bits, i (0x7fffffff));
    const auto negative = _mm_srai_epi32 (bits, 31);

    // Argument reduction: u = k ln2 + x, with c the rounding error of x.
    const auto reduce = _mm_cmpgt_epi32 (hx, i (0x3eb17218));     // |u| > ln2 / 2
    const auto nearLn2 = _mm_cmplt_epi32 (hx, i (0x3f851592));    // |u| < 1.5 ln2

    const auto hiNear = choose (negative, _mm_add_ps (u, ln2Hi), _mm_sub_ps (u, ln2Hi));
    const auto loNear = choose (negative, _mm_sub_ps (_mm_setzero_ps(), ln2Lo), ln2Lo);
    const auto kNear = choose (negative, i (-1), i (1));

    const auto kFar = _mm_cvttps_epi32 (_mm_add_ps (_mm_mul_ps (invLn2, u), choose (negative, f (-0.5f), half)));
    const auto tFar = _mm_cvtepi32_ps (kFar);
    const auto hiFar = _mm_sub_ps (u, _mm_mul_ps (tFar, ln2Hi));
    const auto loFar = _mm_mul_ps (tFar, ln2Lo);

    const auto hi = choose (nearLn2, hiNear, hiFar);
    const auto lo = choose (nearLn2, loNear, loFar);
    const auto reduced = _mm_sub_ps (hi, lo);

    const auto x = choose (reduce, reduced, u);
    const auto c = choose (reduce, _mm_sub_ps (_mm_sub_ps (hi, reduced), lo), _mm_setzero_ps());
    const auto k = choose (reduce, choose (nearLn2, kNear, kFar), i (0));

    // x is now in the primary range.
    const auto hfx = _mm_mul_ps (half, x);
    const auto hxs = _mm_mul_ps (x, hfx);
    auto r1 = _mm_add_ps (q4, _mm_mul_ps (hxs, q5));
    r1 = _mm_add_ps (q3, _mm_mul_ps (hxs, r1));
    r1 = _mm_add_ps (q2, _mm_mul_ps (hxs, r1));
    r1 = _mm_add_ps (q1, _mm_mul_ps (hxs, r1));
    r1 = _mm_add_ps (one, _mm_mul_ps (hxs, r1));
    const auto t = _mm_sub_ps (f (3.0f), _mm_mul_ps (r1, hfx));
    const auto e0 = _mm_mul_ps (hxs, _mm_div_ps (_mm_sub_ps (r1, t), _mm_sub_ps (f (6.0f), _mm_mul_ps (x, t))));

    const auto whenZero = _mm_sub_ps (x, _mm_sub_ps (_mm_mul_ps (x, e0), hxs));

    const auto e = _mm_sub_ps (_mm_sub_ps (_mm_mul_ps (x, _mm_sub_ps (e0, c)), c), hxs);
    const auto eMinusX = _mm_sub_ps (e, x);

    const auto whenMinusOne = _mm_sub_ps (_mm_mul_ps (half, _mm_sub_ps (x, e)), half);
    const auto whenOne = choose (asInt (_mm_cmplt_ps (x, f (-0.25f))),
                                 _mm_mul_ps (f (-2.0f), _mm_sub_ps (e, _mm_add_ps (x, half))),
                                 _mm_add_ps (one, _mm_mul_ps (f (2.0f), _mm_sub_ps (x, e))));

    // k <= -2 or k > 56
    const auto whenOutside = _mm_sub_ps (scaled (_mm_sub_ps (one, eMinusX), k), one);

    // 2 <= k < 23: t = 1 - 2^-k, with 0x1000000 >> k formed as the integer 2^(24 - k).
    const auto shifted = _mm_cvttps_epi32 (asFloat (_mm_slli_epi32 (_mm_sub_epi32 (i (127 + 24), k), 23)));
    const auto tBelow = asFloat (_mm_sub_epi32 (i (0x3f800000), shifted));
    const auto whenBelow23 = scaled (_mm_sub_ps (tBelow, eMinusX), k);

    // 23 <= k <= 56: t = 2^-k.
    const auto tAbove = asFloat (_mm_slli_epi32 (_mm_sub_epi32 (i (0x7f), k), 23));
    const auto whenAbove23 = scaled (_mm_add_ps (_mm_sub_ps (x, _mm_add_ps (e, tAbove)), one), k);

    const auto isZero = _mm_cmpeq_epi32 (k, i (0));
    const auto isMinusOne = _mm_cmpeq_epi32 (k, i (-1));
    const auto isOne = _mm_cmpeq_epi32 (k, i (1));
    const auto outside = _mm_or_si128 (_mm_cmplt_epi32 (k, i (-1)), _mm_cmpgt_epi32 (k, i (56)));
    const auto below23 = _mm_cmplt_epi32 (k, i (23));

    auto y = choose (below23, whenBelow23, whenAbove23);
    y = choose (outside, whenOutside, y);
    y = choose (isOne, whenOne, y);
    y = choose (isMinusOne, whenMinusOne, y);
    y = choose (isZero, whenZero, y);

    // |u| < 2^-25 comes back unchanged.
    const auto tiny = _mm_andnot_si128 (reduce, _mm_cmplt_epi32 (hx, i (0x33000000)));
    return choose (tiny, u, y);
}

// tanh of four lanes; the lanes set in the returned mask (infinities and NaNs) are not done.
F tanhLanes (F x, int& undone) noexcept
{
    const auto one = f (1.0f);
    const auto two = f (2.0f);

    const auto bits = asInt (x);
    const auto ix = _mm_and_si128 (bits, i (0x7fffffff));
    const auto magnitude = asFloat (ix);

    const auto belowOne = _mm_cmplt_epi32 (ix, i (0x3f800000));
    const auto u = choose (belowOne, _mm_mul_ps (f (-2.0f), magnitude), _mm_mul_ps (two, magnitude));
    const auto t = expm1Lanes (u);
    const auto zBelowOne = _mm_div_ps (_mm_sub_ps (_mm_setzero_ps(), t), _mm_add_ps (t, two));
    const auto zFromOne = _mm_sub_ps (one, _mm_div_ps (two, _mm_add_ps (t, two)));
    auto z = choose (belowOne, zBelowOne, zFromOne);

    // |x| >= 22: 1 - 1e-30 rounds to 1.
    z = choose (_mm_cmplt_epi32 (ix, i (0x41b00000)), z, _mm_sub_ps (one, f (1.0e-30f)));

    const auto signedZ = choose (_mm_srai_epi32 (bits, 31), _mm_sub_ps (_mm_setzero_ps(), z), z);

    // |x| < 2^-55: x (1 + x); exact zeros pass.
    auto result = choose (_mm_cmplt_epi32 (ix, i (0x24000000)), _mm_mul_ps (x, _mm_add_ps (one, x)), signedZ);
    result = choose (_mm_cmpeq_epi32 (ix, i (0)), x, result);

    undone = _mm_movemask_ps (asFloat (_mm_cmpgt_epi32 (ix, i (0x7f7fffff))));
    return result;
}

float libraryTanh (float x) noexcept
{
    return std::tanh (x);
}

void tanhBlockVectorised (const float* in, float* out, int n) noexcept
{
    mapInFours (in, out, n, tanhLanes, libraryTanh);
}

const bool vectorised = agreesWithLibrary (tanhBlockVectorised, libraryTanh);
} // namespace

void tanhBlock (const float* in, float* out, int n) noexcept
{
    if (vectorised)
    {
        tanhBlockVectorised (in, out, n);
        return;
    }

    for (int k = 0; k < n; ++k)
        out[k] = libraryTanh (in[k]);
}

bool tanhBlockIsVectorised() noexcept
{
    return vectorised;
}

#else

void tanhBlock (const float* in, float* out, int n) noexcept
{
    for (int k = 0; k < n; ++k)
        out[k] = std::tanh (in[k]);
}

bool tanhBlockIsVectorised() noexcept
{
    return false;
}

#endif
