#include "Saturation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST (Saturation, CurvesGiveTheirDocumentedValues)
{
    struct Case { int type; float amount; float x; float expected; };
    const Case cases[] = {
        // Amount 0 is transparent except where a curve says otherwise.
        { 0, 0.0f, 0.37f, 0.37f }, { 2, 0.0f, -0.37f, -0.37f }, { 3, 0.0f, 0.37f, 0.37f }, { 5, 0.0f, -0.37f, -0.37f },
        { 1, 0.0f, 1.5f, 0.5f }, { 1, 0.0f, -1.5f, -0.5f },
        { 4, 0.0f, 0.3f, std::round (0.3f * 131071.0f) / 131071.0f },
        // SOFT
        { 0, 10.0f, 0.5f, 0.99990922f }, { 0, 10.0f, 1.0f, 1.0f }, { 0, 5.0f, 0.5f, 0.74330711f },
        // FOLDBACK: strict comparisons, a sample exactly at the threshold passes
        { 1, 5.0f, 0.8f, 0.2f }, { 1, 5.0f, -0.8f, -0.2f }, { 1, 5.0f, 0.5f, 0.5f }, { 1, 5.0f, -0.5f, -0.5f },
        { 1, 5.0f, 0.3f, 0.3f }, { 1, 10.0f, 0.25f, -0.25f },
        // RECTIFY
        { 2, 10.0f, -0.4f, 0.4f }, { 2, 5.0f, -0.4f, 0.0f }, { 2, 5.0f, 0.4f, 0.4f },
        // POLY
        { 3, 10.0f, 0.5f, 0.75f }, { 3, 10.0f, -1.0f, -3.0f },
        // CRUSH: one bit at the top, halves rounded away from zero
        { 4, 10.0f, 0.49f, 0.0f }, { 4, 10.0f, 0.5f, 1.0f }, { 4, 10.0f, -0.5f, -1.0f }, { 4, 10.0f, 1.49f, 1.0f },
        { 4, 5.0f, 0.3f, std::round (0.3f * 511.0f) / 511.0f }, { 4, 9.5f, 0.6f, 1.0f },
        // SHAPER: asymmetric
        { 5, 10.0f, 1.0f, 0.99977291f }, { 5, 10.0f, -1.0f, 3.99977303f }, { 5, 10.0f, 0.5f, 0.48326793f },
        { 5, 10.0f, -0.5f, 1.98326802f }, { 5, 5.0f, -1.0f, 1.48326802f },
        // Unknown types pass through.
        { 6, 10.0f, 0.7f, 0.7f }, { -1, 10.0f, -0.7f, -0.7f },
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (saturateSample (c.x, c.type, c.amount), c.expected)
            << "type " << c.type << " amount " << c.amount << " x " << c.x;
}

TEST (Saturation, CrushBitDepthFollowsTheAmount)
{
    // The smallest non-zero output step is 1 / (2^bits - 1).
    struct Case { float amount; int bits; };
    const Case cases[] = { { 0.0f, 17 }, { 0.5f, 16 }, { 1.0f, 16 }, { 2.0f, 14 }, { 3.0f, 12 }, { 4.0f, 11 }, { 5.0f, 9 },
                           { 6.0f, 7 }, { 7.0f, 6 }, { 8.0f, 4 }, { 9.0f, 2 }, { 9.5f, 1 }, { 10.0f, 1 } };

    for (const auto& c : cases)
    {
        const auto q = (float) ((1 << c.bits) - 1);
        const auto x = 1.0f / q;
        EXPECT_FLOAT_EQ (saturateSample (x, 4, c.amount), x) << c.amount;
        EXPECT_FLOAT_EQ (saturateSample (0.49f * x, 4, c.amount), 0.0f) << c.amount;
    }
}

TEST (Saturation, EveryCurveMapsSilenceToSilence)
{
    // Width 0 relies on this: a zero side signal stays zero whatever the side curve.
    for (int type = 0; type <= 5; ++type)
        for (auto amount : { 0.0f, 3.3f, 10.0f })
            EXPECT_EQ (saturateSample (0.0f, type, amount), 0.0f) << type << " " << amount;
}

TEST (Saturation, BlocksGiveEverySampleItsOwnCurveValueToTheBit)
{
    // The chain shapes whole blocks; the curve values must be the single-sample ones, also where
    // the block path hands over to the library (large and non-finite samples) and across the
    // lengths where its vector lanes and its internal runs end.
    std::vector<float> input;
    for (int k = 0; k < 613; ++k)
        input.push_back (0.0137f * (float) (k - 300) * (k % 7 == 0 ? 1.0e3f : 1.0f));
    input[5] = std::numeric_limits<float>::infinity();
    input[6] = -std::numeric_limits<float>::infinity();
    input[7] = std::numeric_limits<float>::quiet_NaN();

    for (int type = -1; type <= 6; ++type)
        for (const auto amount : { 0.0f, 0.5f, 3.0f, 10.0f })
            for (const auto length : { 1, 3, 4, 5, 256, 257, 613 })
            {
                std::vector<float> block (input.begin(), input.begin() + length);
                saturateBlock (block.data(), length, type, amount);

                for (int k = 0; k < length; ++k)
                {
                    const auto expected = saturateSample (input[(size_t) k], type, amount);
                    ASSERT_EQ (std::bit_cast<std::uint32_t> (block[(size_t) k]), std::bit_cast<std::uint32_t> (expected))
                        << "type " << type << ", amount " << amount << ", length " << length << ", sample " << k;
                }
            }
}
