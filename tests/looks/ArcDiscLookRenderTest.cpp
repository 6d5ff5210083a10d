#include "LookRig.h"
#include "dorvakLNFV2.h"
#include "dorvakLNFV3.h"
#include "dorvakLNFV5.h"

#include <gtest/gtest.h>

namespace
{
using namespace LookRig;

template <typename Look, typename Knob = dorvakSlider>
struct Dressed
{
    Dressed (double value, double minimum = 0.0, double maximum = 1.0) { setUpKnob (knob, look, minimum, maximum, value); }
    ~Dressed() { knob.setLookAndFeel (nullptr); }

    Look look;
    Knob knob;
};

// Arc knob with the background arc red and the value arc green.
juce::Image renderArc (double pos, int width = 100, int height = 100)
{
    Dressed<dorvakLNFV5> arc (pos);
    colourKnob (arc.knob, none, none, red, green);
    return renderComponent (arc.knob, width, height);
}

TEST (ArcLook, ValueArcRunsFromNothingToTheWholeBackgroundArc)
{
    const auto atZero = renderArc (0.0);
    EXPECT_EQ (countNear (atZero, green), 0);
    EXPECT_GT (countNear (atZero, red), 500);

    const auto atOne = renderArc (1.0);
    EXPECT_EQ (countNear (atOne, red), 0);
    EXPECT_GT (countNear (atOne, green), 500);

    // Open at the bottom: nothing straight below the centre.
    EXPECT_EQ (countNear (atOne, green, { 45, 60, 10, 40 }), 0);
    EXPECT_GT (countNear (atOne, green, { 45, 0, 10, 20 }), 0);
}

TEST (ArcLook, ValueArcGrowsClockwiseFromTheLowerLeft)
{
    // Half way it reaches twelve o'clock: all of it on the left, all the rest still background.
    const auto half = renderArc (0.5);
    EXPECT_EQ (countNear (half, green, { 52, 0, 48, 100 }), 0);
    EXPECT_EQ (countNear (half, red, { 0, 0, 48, 100 }), 0);
    EXPECT_GT (countNear (half, green, { 0, 60, 30, 40 }), 0);
}

TEST (ArcLook, ArcsTakeTheSmallerSideAndSitCentred)
{
    // Diameter 0.85 m and a stroke of a tenth of it: 93.5 + 9.35 px across, around the centre.
    const auto wide = renderArc (1.0, 200, 110);
    const auto drawn = boundsOf (wide, green);
    EXPECT_NEAR ((float) drawn.getWidth(), 102.85f, 1.5f);
    EXPECT_NEAR ((float) drawn.getCentreX(), 100.0f, 1.5f);
}

TEST (ArcLook, TextOnlyToggleShowsItsStateInTheCaptionColour)
{
    for (const auto on : { false, true })
    {
        dorvakLNFV5 look;
        const auto image = renderToggle (look, "Link", on, 60, 30);

        EXPECT_GT (countNear (image, on ? green : blue), 10) << on;
        EXPECT_EQ (countNear (image, on ? blue : green), 0) << on;
        EXPECT_EQ (countNear (image, red), 0) << on;
    }
}

// The disc's colour, sampled at the knob's centre.
juce::Colour discCentre (juce::Slider& knob)
{
    colourKnob (knob, none, none, red, juce::Colour (0xFF0080FF));
    return renderComponent (knob, 100, 100).getPixelAt (50, 50);
}

TEST (DiscLook, DiscColourFollowsTheGradientOrTheHue)
{
    struct Case { double pos; bool gradient; juce::uint32 argb; };
    const Case cases[] = {
        { 0.25, true,  0xFFAAAAAA },   // half way from white to grey
        { 0.5,  true,  0xFF555555 },
        { 0.75, true,  0xFF2B6BAA },   // half way from grey to the thumb colour
        { 1.0,  true,  0xFF0080FF },
        { 0.5,  false, 0xFF80FFFF },   // hue 0.5 and saturation 0.5 at full brightness
        { 1.0,  false, 0xFFFF0000 },   // hue 1 wraps round to red, fully saturated
    };

    for (const auto& c : cases)
    {
        Dressed<dorvakLNFV3> disc (c.pos);

        if (! c.gradient)
            disc.knob.disableGradient();

        const auto colour = discCentre (disc.knob);
        EXPECT_NEAR (colour.getRed(), juce::Colour (c.argb).getRed(), 2) << c.pos << " " << c.gradient;
        EXPECT_NEAR (colour.getGreen(), juce::Colour (c.argb).getGreen(), 2) << c.pos << " " << c.gradient;
        EXPECT_NEAR (colour.getBlue(), juce::Colour (c.argb).getBlue(), 2) << c.pos << " " << c.gradient;
    }
}

TEST (DiscLook, NoDiscUpToPointTwelveAndTheRingsColourOnAPlainSlider)
{
    Dressed<dorvakLNFV3> small (0.12);
    EXPECT_EQ (discCentre (small.knob).getAlpha(), 0);

    Dressed<dorvakLNFV3, juce::Slider> plain (0.5);
    EXPECT_EQ (discCentre (plain.knob), red);
}

TEST (DiscLook, DiscGrowsToOnePointSevenSixRadii)
{
    Dressed<dorvakLNFV3> full (1.0);
    colourKnob (full.knob, none, none, none, green);
    const auto drawn = boundsOf (renderComponent (full.knob, 100, 100), green);
    EXPECT_NEAR ((float) drawn.getWidth(), 88.0f, 1.5f);
}

// The selector knob shows its help text in the centre: the name of the chosen type.
TEST (SelectorLook, ShowsHelpTextAndTitleInTheirColours)
{
    Dressed<dorvakLNFV2> selector (0.0);
    selector.knob.setHelpText ("Tanh");
    selector.knob.setTitle ("Mid");
    colourKnob (selector.knob, none, none);
    selector.knob.setColour (juce::Slider::textBoxTextColourId, green);
    selector.knob.setColour (juce::Slider::textBoxOutlineColourId, blue);
    const auto image = renderComponent (selector.knob, 100, 100);

    const auto help = boundsOf (image, green);
    EXPECT_NEAR ((float) help.getCentreY(), 50.0f, 4.0f);
    EXPECT_LT (boundsOf (image, blue).getY(), help.getY());
}

// Two-label switch: the button text on the left and the help text on the right always wear
// opposite colours, and the state swaps them.
TEST (SwitchLook, LabelsWearOppositeColoursThatTheStateSwaps)
{
    for (const auto on : { false, true })
    {
        dorvakLNFV2 look;
        const auto image = renderToggle (look, "LR", on, 200, 50, "MS");

        const juce::Rectangle<int> left (0, 0, 90, 50), right (110, 0, 90, 50);
        EXPECT_GT (countNear (image, on ? red : blue, left), 10) << on;
        EXPECT_EQ (countNear (image, on ? blue : red, left), 0) << on;
        EXPECT_GT (countNear (image, on ? blue : red, right), 10) << on;
        EXPECT_EQ (countNear (image, on ? red : blue, right), 0) << on;

        // The bars, in the tick colour, stand just right of the centre line.
        EXPECT_GT (countNear (image, red, { 96, 0, 11, 50 }), 100) << on;
    }
}

TEST (SwitchLook, BarsVanishUnderFifteenPixels)
{
    // Labels centred in their halves leave the middle columns to the bars alone.
    const std::pair<int, bool> cases[] = { { 14, false }, { 15, true } };

    for (const auto& [height, bars] : cases)
    {
        dorvakLNFV2 look;
        const auto image = renderToggle (look, "I", false, 40, height, "O");
        EXPECT_EQ (countNear (image, red, { 17, 0, 6, height }) > 0, bars) << height;
    }
}
}
