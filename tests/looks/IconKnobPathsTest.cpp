/*
 * Checks the icon curves that makeIconKnobPaths builds for each knob mode by reading back the
 * points of the returned paths, without rendering them. lastRun collects the straight-line points
 * of the final sub-path, and curve applies it to one mode at one position. crossingOfCentreLine,
 * extreme and signChanges then measure those points against the line y = l. Each test pins one
 * mode's shape at a few positions between 0 and 1: where pass edges cross the centre, where peaks,
 * dips and the all-pass jump sit, how many periods the sine and delay waves have, and that unknown
 * modes give empty paths.
 */
#include "IconKnobPaths.h"
#include "KnobMode.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Both are passed to makeIconKnobPaths as its second and third arguments. The checks treat y = l
// as the centre line and give distances as fractions of m, so 0.15 m is 15 px.
constexpr float m = 100.0f;
constexpr float l = 50.0f;

// The points of a path's last sub-path, where each icon's curve runs.
std::vector<juce::Point<float>> lastRun (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;

    // Each startNewSubPath restarts the list, so only the last sub-path's points survive; curve
    // segments and closePath add no point, and an empty path gives an empty list.
    for (juce::Path::Iterator it (path); it.next();)
    {
        if (it.elementType == juce::Path::Iterator::startNewSubPath)
            points.clear();

        if (it.elementType == juce::Path::Iterator::startNewSubPath || it.elementType == juce::Path::Iterator::lineTo)
            points.push_back ({ it.x1, it.y1 });
    }

    return points;
}

std::vector<juce::Point<float>> curve (int mode, float pos)
{
    return lastRun (makeIconKnobPaths (mode, m, l, pos).main);
}

// The x of the first point whose y has crossed the centre line.
float crossingOfCentreLine (const std::vector<juce::Point<float>>& points)
{
    // A product at or below zero means the two points straddle l or one of them lies on it; the
    // second test drops a flat segment lying on l, whose product is also zero. Returns -1 when
    // nothing crosses.
    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i - 1].y - l) * (points[i].y - l) <= 0.0f && std::abs (points[i].y - points[i - 1].y) > 0.0f)
            return points[i].x;

    return -1.0f;
}

juce::Point<float> extreme (const std::vector<juce::Point<float>>& points, bool highest)
{
    // Needs at least one point. y grows downward, so highest means the smallest y; on a tie the
    // first point found is kept.
    auto best = points.front();

    for (const auto& p : points)
        if (highest ? p.y < best.y : p.y > best.y)
            best = p;

    return best;
}

int signChanges (const std::vector<juce::Point<float>>& points)
{
    int changes = 0;

    for (size_t i = 1; i < points.size(); ++i)
        if ((points[i - 1].y < l) != (points[i].y < l))
            ++changes;

    return changes;
}

TEST (IconKnobPaths, StrokeWidthIsZeroBelowFiftyPixels)
{
    const std::pair<float, float> cases[] = { { 10.0f, 0.0f }, { 49.0f, 0.0f }, { 50.0f, 1.0f },
                                               { 99.0f, 1.0f }, { 100.0f, 2.0f }, { 150.0f, 3.0f } };

    // Each 50 px adds one pixel of stroke: 49 gives 0, 50 gives 1, and 150 gives 3.
    for (const auto& [size, width] : cases)
        EXPECT_EQ (iconStrokeWidth (size), width) << size;
}

TEST (IconKnobPaths, PassEdgesMoveRightWithThePosition)
{
    // The edge c runs from 0.15 m to 0.9 m; the curve is drawn 0.02 m to the right of its x.
    const std::pair<float, float> cases[] = { { 0.0f, 17.0f }, { 0.5f, 54.5f }, { 1.0f, 92.0f } };

    // The expected crossing is 0.15 m + pos × 0.75 m + 0.02 m; at pos 0.5 that is 15 + 37.5 + 2 =
    // 54.5 px.
    for (const auto& [pos, edge] : cases)
    {
        const auto lowPass = curve (lowPassKnob, pos);
        EXPECT_NEAR (crossingOfCentreLine (lowPass), edge, 1.0f) << pos;
        EXPECT_LT (lowPass.front().y, l);   // up at the left
        EXPECT_GT (lowPass.back().y, l);    // down at the right

        const auto highPass = curve (highPassKnob, pos);
        ASSERT_EQ (highPass.size(), lowPass.size());

        // Starts at 1, so the first point is left out of the mirror check.
        for (size_t i = 1; i < highPass.size(); ++i)   // the mirror image about the centre line
            EXPECT_NEAR (highPass[i].y - l, l - lowPass[i].y, 1.0e-4f);
    }
}

TEST (IconKnobPaths, PeakDipAndJumpSitAtTheirCentre)
{
    // M: 0.25 m at position 0.15 and 0.75 m at 0.9, linear and not clamped.
    const std::pair<float, float> cases[] = { { 0.0f, 15.0f }, { 0.15f, 25.0f }, { 0.9f, 75.0f }, { 1.0f, 81.67f } };

    // Centre = 25 + (pos − 0.15) × 50 / 0.75. Pos 0 gives 25 − 10 = 15, and pos 1 gives 75 + 6.67
    // = 81.67, past 0.75 m because nothing clamps it.
    for (const auto& [pos, centre] : cases)
    {
        const auto peak = extreme (curve (bandPassKnob, pos), true);
        EXPECT_NEAR (peak.x, centre, 1.0f) << pos;
        EXPECT_NEAR (peak.y, l + 15.0f - 30.0f, 0.5f) << pos;   // twice 0.15 m above its base

        const auto dip = extreme (curve (notchKnob, pos), false);
        EXPECT_NEAR (dip.x, centre, 1.0f) << pos;
        EXPECT_NEAR (dip.y, l - 13.0f + 30.0f, 0.5f) << pos;

        // The all-pass line slopes down to 0.13 m below l just before M and jumps to 0.13 m above.
        const auto allPass = curve (allPassKnob, pos);
        // Finds the step where y falls most from one point to the next, the sharpest move up the
        // screen; starting at 1 keeps jump − 1 a valid index.
        size_t jump = 1;

        for (size_t i = 1; i < allPass.size(); ++i)
            if (allPass[i - 1].y - allPass[i].y > allPass[jump - 1].y - allPass[jump].y)
                jump = i;

        EXPECT_NEAR (allPass[jump].x, centre, 1.0f) << pos;
        EXPECT_GT (allPass[jump - 1].y, l + 11.0f) << pos;
        EXPECT_LT (allPass[jump].y, l - 11.0f) << pos;
        EXPECT_EQ (allPass.front().y, l);
        EXPECT_EQ (allPass.back().y, l);
    }
}

TEST (IconKnobPaths, SineRisesFromOneToSeventeenPeriods)
{
    // Periods = 1 + 16 × pos. n periods cross l 2n − 1 times between the ends, so 9 periods give
    // 17 changes.
    const std::pair<float, int> cases[] = { { 0.0f, 1 }, { 0.5f, 9 }, { 1.0f, 17 } };

    for (const auto& [pos, periods] : cases)
        EXPECT_EQ (signChanges (curve (sineKnob, pos)), 2 * periods - 1) << pos;   // crossings inside
}

TEST (IconKnobPaths, SaturationFlattensItsTopsAsThePositionRises)
{
    // Counts points more than 9 px from l. A flatter top keeps more points up there, so the count
    // must rise with the position.
    auto nearTop = [] (float pos)
    {
        int count = 0;

        for (const auto& p : curve (saturationKnob, pos))
            if (std::abs (p.y - l) > 9.0f)
                ++count;

        return count;
    };

    EXPECT_EQ (signChanges (curve (saturationKnob, 1.0f)), 1);   // one period
    EXPECT_LT (nearTop (0.0f), nearTop (0.5f));
    EXPECT_LT (nearTop (0.5f), nearTop (1.0f));
}

TEST (IconKnobPaths, DelayWavesShiftApartByUpTo2Point7Radians)
{
    for (const auto pos : { 0.0f, 0.5f, 1.0f })
    {
        const auto paths = makeIconKnobPaths (delayKnob, m, l, pos);
        const auto main = lastRun (paths.main);
        const auto second = lastRun (paths.second);
        ASSERT_EQ (main.size(), second.size());
        EXPECT_EQ (signChanges (main), 3);   // two periods

        // 2π over m, so 2K puts two periods across the width. The second wave is checked against
        // that sine, of amplitude 10 and shifted by pos × 2.7 radians, on every seventh point.
        const auto K = 6.2831855f / m;
        for (size_t i = 1; i < main.size(); i += 7)
            EXPECT_NEAR (second[i].y, l + std::sin (2.0f * K * main[i].x + pos * 2.7f) * 10.0f, 1.0e-3f) << pos;
    }
}

TEST (IconKnobPaths, WidthAndUnknownModesHaveNoSegments)
{
    // Alongside widthKnob, 0 and 10 are taken as modes without an icon; each must leave both paths
    // with empty bounds.
    for (const auto mode : { (int) widthKnob, 0, 10 })
    {
        const auto paths = makeIconKnobPaths (mode, m, l, 0.5f);
        EXPECT_TRUE (paths.main.getBounds().isEmpty()) << mode;
        EXPECT_TRUE (paths.second.getBounds().isEmpty()) << mode;
    }
}
}
