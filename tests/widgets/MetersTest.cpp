#include "meters.h"
#include "Renders.h"

#include <gtest/gtest.h>

namespace
{
// 66 pixels per 33 dB: every level below lands on a whole pixel.
constexpr int meterWidth = 12;
constexpr int meterHeight = 132;

const juce::Colour green { 0xff008000 };
const juce::Colour red { 0xffff0000 };
const juce::Colour veil { 0x33808080 };

juce::Image paintAt (meters& meter, float levelDb)
{
    meter.levelDb = levelDb;
    return renderComponent (meter, meterWidth, meterHeight);
}

// A translucent colour comes back from a transparent image changed by premultiplication (the
// veil's grey 0x80 at alpha 0x33 reads 0x7d), so the expectation is what the same renderer stores
// for it, read back the same way.
juce::Colour asStored (juce::Colour colour)
{
    juce::Image pixel (juce::Image::ARGB, 1, 1, true, juce::SoftwareImageType());
    juce::Graphics (pixel).fillAll (colour);
    return pixel.getPixelAt (0, 0);
}

// The tolerance covers the gradient's own rounding against the expectations' interpolation.
testing::AssertionResult closeTo (juce::Colour actual, juce::Colour expected, int tolerance = 2)
{
    expected = asStored (expected);
    const auto near = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };

    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
        && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << actual.toDisplayString (true) << " is not "
                                       << expected.toDisplayString (true);
}

// Rows from the top down to the bar are veiled, the rest is bar in barColour.
void expectColumn (const juce::Image& image, int barTopRow, juce::Colour barColour)
{
    const auto x = meterWidth / 2;

    for (int y = 0; y < meterHeight; ++y)
        EXPECT_TRUE (closeTo (image.getPixelAt (x, y), y < barTopRow ? veil : barColour)) << "row " << y;
}
} // namespace

struct LevelCase
{
    const char* name;
    float levelDb;
    float storedHeight;
    int barTopRow;
};

class MetersLevel : public testing::TestWithParam<LevelCase> {};

// A new meter's first bar is green whatever its height: the stored height it colours by is 0.
TEST_P (MetersLevel, FirstPaintDrawsTheBarInGreen)
{
    const auto& c = GetParam();
    meters meter;

    const auto image = paintAt (meter, c.levelDb);

    EXPECT_FLOAT_EQ (meter.barHeight, c.storedHeight);
    expectColumn (image, c.barTopRow, green);
    saveRender (image, juce::String ("widgets/meter-first-paint-") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P (Levels, MetersLevel, testing::Values (
    LevelCase { "Floor",      -60.0f,   0.0f,   132 },
    LevelCase { "Half",       -27.0f,  66.0f,    66 },
    LevelCase { "Unity",        0.0f, 120.0f,    12 },
    LevelCase { "Top",          6.0f, 132.0f,     0 },
    LevelCase { "AboveTop",    12.0f, 144.0f,     0 },
    LevelCase { "EngineFloor", -100.0f, -80.0f, 132 }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (Meters, BarColourTrailsTheHeightByOnePaint)
{
    meters meter;

    paintAt (meter, 0.0f);
    // Now coloured from 120 / 132 of the height: 70 % of the way from green-yellow to red.
    const auto secondPaint = paintAt (meter, 0.0f);
    expectColumn (secondPaint, 12, juce::Colour (0xffadff2f).interpolatedWith (red, (120.0f / 132.0f - 0.7f) / 0.3f));
    EXPECT_TRUE (closeTo (secondPaint.getPixelAt (6, 131), juce::Colour (230, 77, 14)));

    // A jump down to half height keeps the previous height's colour for one paint.
    expectColumn (paintAt (meter, -27.0f), 66, secondPaint.getPixelAt (6, 131));
    // Then the half height's own colour: five sixths of the way from green to light green.
    expectColumn (paintAt (meter, -27.0f), 66, green.interpolatedWith (juce::Colour (0xff90ee90), 0.5f / 0.6f));

    // Below the floor: no bar, and the negative stored height colours the next bar green.
    expectColumn (paintAt (meter, -100.0f), meterHeight, green);
    expectColumn (paintAt (meter, 6.0f), 0, green);

    // At or above the top, red.
    expectColumn (paintAt (meter, 6.0f), 0, red);
}

TEST (Meters, BetweenStopsTheColourBlendsTheTwoAround)
{
    meters meter;

    // -17.1 dB puts the bar at 0.65 of the height: halfway from light green to green-yellow.
    paintAt (meter, -17.1f);
    const auto image = paintAt (meter, -17.1f);

    EXPECT_TRUE (closeTo (image.getPixelAt (6, 131), juce::Colour (158, 246, 95)));
}

TEST (Meters, FixedColourWhenTheGradientIsOff)
{
    meters meter;
    meter.useGradient = false;
    meter.barColour = juce::Colours::blue;

    paintAt (meter, 0.0f);
    expectColumn (paintAt (meter, 0.0f), 12, juce::Colours::blue);
}

// The four stops and the veil in one row for a person to look at, each meter painted twice so
// its colour has settled; the bars must rise with the level and stay empty at and below -60 dB.
TEST (Meters, RenderARowOfLevels)
{
    const float levels[] = { -100.0f, -60.0f, -45.0f, -27.0f, -17.1f, -10.0f, -3.0f, 0.0f, 6.0f };
    constexpr int gap = 4;

    juce::Image row (juce::Image::ARGB, (meterWidth + gap) * (int) std::size (levels), meterHeight, true,
                     juce::SoftwareImageType());
    juce::Graphics g (row);
    g.fillAll (juce::Colours::black);

    // The bar is opaque, the veil above it is not.
    const auto barTopRow = [] (const juce::Image& image)
    {
        int y = 0;
        while (y < meterHeight && image.getPixelAt (meterWidth / 2, y).getAlpha() < 0xff)
            ++y;
        return y;
    };

    int previousTop = meterHeight + 1;
    for (size_t i = 0; i < std::size (levels); ++i)
    {
        meters meter;
        paintAt (meter, levels[i]);
        const auto image = paintAt (meter, levels[i]);
        const auto top = barTopRow (image);

        if (levels[i] <= -60.0f)
            EXPECT_EQ (top, meterHeight) << levels[i] << " dB";
        else
            EXPECT_LT (top, previousTop) << levels[i] << " dB";

        previousTop = top;
        g.drawImageAt (image, (int) i * (meterWidth + gap), 0);
    }

    EXPECT_EQ (previousTop, 0) << "+6 dB fills the meter";
    saveRender (row, "widgets/meters-row.png");
}
