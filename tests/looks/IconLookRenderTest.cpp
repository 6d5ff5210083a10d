#include "LookRig.h"
#include "dorvakLNFV4.h"

#include <gtest/gtest.h>

namespace
{
using namespace LookRig;

// An icon knob with its icon in green over a red second wave and its texts invisible.
struct IconKnob
{
    IconKnob (int mode, double minimum, double maximum, double value)
    {
        knob.setKnobMode (mode);
        setUpKnob (knob, look, minimum, maximum, value);
        colourKnob (knob, green, red);
    }

    ~IconKnob() { knob.setLookAndFeel (nullptr); }

    juce::Image render (int width, int height) { return renderComponent (knob, width, height); }

    dorvakLNFV4 look;
    dorvakSlider knob;
};

TEST (IconLook, IconStrokeIsZeroUnderFiftyPixels)
{
    const std::pair<int, bool> cases[] = { { 49, false }, { 50, true }, { 100, true } };

    for (const auto mode : { (int) sineKnob, (int) lowPassKnob, (int) bandPassKnob, (int) delayKnob })
        for (const auto& [size, drawn] : cases)
        {
            IconKnob icon (mode, 0.0, 1.0, 0.6);
            EXPECT_EQ (countNear (icon.render (size, size), green) > 0, drawn) << "mode " << mode << " at " << size;
        }
}

TEST (IconLook, DelayWavesCoincideAtZeroAndPartAtLongerDelays)
{
    // The second wave lies beneath the main one: at 0 ms none of it shows.
    IconKnob atZero (delayKnob, 0.0, 250.0, 0.0);
    EXPECT_EQ (countNear (atZero.render (100, 100), red), 0);

    IconKnob atLongest (delayKnob, 0.0, 250.0, 250.0);
    EXPECT_GT (countNear (atLongest.render (100, 100), red), 50);
}

TEST (IconLook, WidthCirclesSpreadWithThePositionAndFollowTheKnobsWidth)
{
    struct Case { double value; int width, height; float extent; };
    const Case cases[] = {
        { 0.0, 100, 100, 0.3f },    // the centre circle only
        { 1.0, 100, 100, 0.6f },    // pairs k = 0..3, the outermost 0.15 w out
        { 2.0, 100, 100, 0.9f },    // pairs k = 0..6, the outermost 0.3 w out
        { 2.0, 160, 80, 0.9f },     // size and spacing from the width, not the smaller side
    };

    for (const auto& c : cases)
    {
        IconKnob icon (widthKnob, 0.0, 2.0, c.value);
        const auto drawn = boundsOf (icon.render (c.width, c.height), green);
        EXPECT_NEAR ((float) drawn.getWidth(), c.extent * (float) c.width, 2.0f) << c.value;
        EXPECT_NEAR ((float) drawn.getCentreX(), (float) c.width * 0.5f, 1.5f) << c.value;
        EXPECT_NEAR ((float) drawn.getHeight(), 0.3f * (float) c.width, 2.0f) << c.value;
    }
}

TEST (IconLook, IconSpansOnlyTheSmallerSideOfAWideKnob)
{
    IconKnob icon (lowPassKnob, 0.0, 1.0, 0.5);
    const auto drawn = boundsOf (icon.render (200, 100), green);
    EXPECT_LE (drawn.getRight(), 100);
    EXPECT_GE (drawn.getX(), 4);
}

TEST (IconLook, TextsDrawInTheTextColourAndAKnobOfNoModeDrawsNoIcon)
{
    IconKnob icon (0, 0.0, 1.0, 0.5);
    icon.knob.setTitle ("Notch");
    icon.knob.setColour (juce::Slider::textBoxTextColourId, blue);
    const auto image = icon.render (100, 100);
    EXPECT_EQ (countNear (image, green), 0);

    // Title at the bottom and value at the top of the area inset by 0.15 m.
    EXPECT_GT (countNear (image, blue, { 15, 15, 70, 20 }), 10);
    EXPECT_GT (countNear (image, blue, { 15, 65, 70, 20 }), 10);
    EXPECT_EQ (countNear (image, blue, { 0, 0, 100, 14 }), 0);
}

// The outlined toggle: outline and caption share one colour when on; off, the outline takes the
// tick colour and the caption the text colour.
TEST (IconLook, OutlinedToggleColoursFollowItsState)
{
    for (const auto on : { false, true })
    {
        dorvakLNFV4 look;
        const auto image = renderToggle (look, "E", on, 50, 25);

        const juce::Rectangle<int> leftEdge (0, 8, 5, 9), caption (15, 5, 20, 15);
        EXPECT_GT (countNear (image, on ? green : red, leftEdge), 0) << on;
        EXPECT_EQ (countNear (image, on ? red : green, leftEdge), 0) << on;
        EXPECT_GT (countNear (image, on ? green : blue, caption), 5) << on;
        EXPECT_EQ (countNear (image, on ? blue : green, caption), 0) << on;
    }
}
}
