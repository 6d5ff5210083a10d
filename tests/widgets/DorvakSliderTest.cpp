/*
 * Tests dorvakSlider by calling its mouse handlers directly with synthesised events, without a
 * window. Parameterised scripts check the right-click latch that consumeRightClick takes. A drag
 * test compares the right button with the left. Wheel cases check the per-axis step and the Ctrl
 * scaling. Two tests check where a wheel goes when the knob is disabled, or when its parent is
 * hidden from accessibility.
 */
#include "dorvakSlider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
const juce::ModifierKeys rightButton { juce::ModifierKeys::rightButtonModifier };
const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
const juce::ModifierKeys ctrl { juce::ModifierKeys::ctrlModifier };

// Each synthesised event gets its own time: the slider ignores a wheel event that repeats the
// time of the previous one.
juce::MouseEvent makeEvent (juce::Component& target, juce::ModifierKeys mods,
                            juce::Point<float> position = { 20.0f, 20.0f },
                            juce::Point<float> downPosition = { 20.0f, 20.0f })
{
    // One clock serves every call and starts at 1000000, so the first event falls at 1000001 ms
    // and no two events share a time.
    static juce::int64 clock = 1000000;
    const juce::Time when (++clock);

    // Both event and original component are the target, and the press time equals the event time.
    // The event counts as dragged only when its position differs from the press position.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &target, &target, when, downPosition, when, 1,
                             position != downPosition);
}

juce::MouseWheelDetails wheelOf (float deltaX, float deltaY)
{
    juce::MouseWheelDetails w;
    w.deltaX = deltaX;
    w.deltaY = deltaY;
    w.isReversed = false;
    w.isSmooth = false;
    w.isInertial = false;
    return w;
}

// A knob the way the editor sets one up: rotary, 0..1, in the middle.
struct Knob
{
    Knob()
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setRange (0.0, 1.0);
        slider.setValue (0.5, juce::dontSendNotification);
        // 40 by 40 bounds put the default event position (20, 20) at the knob's centre.
        slider.setBounds (0, 0, 40, 40);
    }

    dorvakSlider slider;
};

// Records the wheel movements that reach it.
struct WheelRecorder : juce::Component
{
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& w) override { received = w; }

    std::optional<juce::MouseWheelDetails> received;
};
} // namespace

// Script letters: R / r right press / release, L / l left press / release, ? take the latch.
// The expectation lists what each ? returns.
struct LatchCase
{
    const char* name;
    std::string script;
    std::string takes;
};

class DorvakSliderLatch : public testing::TestWithParam<LatchCase> {};

TEST_P (DorvakSliderLatch, TakesOneClickPerFreshRightPress)
{
    Knob knob;
    std::string taken;

    for (auto step : GetParam().script)
    {
        switch (step)
        {
            case 'R': knob.slider.mouseDown (makeEvent (knob.slider, rightButton)); break;
            case 'r': knob.slider.mouseUp (makeEvent (knob.slider, rightButton)); break;
            case 'L': knob.slider.mouseDown (makeEvent (knob.slider, leftButton)); break;
            case 'l': knob.slider.mouseUp (makeEvent (knob.slider, leftButton)); break;
            // Each ? appends '1' when consumeRightClick reports a pending right click, and '0'
            // otherwise.
            case '?': taken += knob.slider.consumeRightClick() ? '1' : '0'; break;
            default: FAIL() << "bad script step " << step;
        }
    }

    EXPECT_EQ (taken, GetParam().takes);
}

// In R?rR? the first ? takes the press still held ('1'); after the release a fresh R latches again
// ('1'). In R?lR? a left release does not end the right press, so the second R is not fresh and
// gives '0'.
INSTANTIATE_TEST_SUITE_P (Scripts, DorvakSliderLatch, testing::Values (
    LatchCase { "NoPressNothingPending",            "?",      "0" },
    LatchCase { "RightClickTakenOnce",              "Rr??",   "10" },
    LatchCase { "LatchWaitsUntilTaken",             "RrLl?",  "1" },
    LatchCase { "SecondPressWithoutReleaseIgnored", "RR??",   "10" },
    LatchCase { "LeftReleaseKeepsRightHeld",        "R?lR?",  "10" },
    LatchCase { "PressAfterRightReleaseLatches",    "R?rR?",  "11" },
    LatchCase { "TwoClicksBeforeTakingLatchOnce",   "RrRr??", "10" },
    LatchCase { "LeftClicksNeverLatch",             "LlLl?",  "0" }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (DorvakSlider, RightButtonDragTurnsTheKnobLikeTheLeft)
{
    const auto dragUpWith = [] (juce::ModifierKeys button)
    {
        Knob knob;
        knob.slider.mouseDown (makeEvent (knob.slider, button));
        // Moving from y 20 to y 0 drags 20 pixels upward, which raises a rotary knob's value.
        knob.slider.mouseDrag (makeEvent (knob.slider, button, { 20.0f, 0.0f }));
        knob.slider.mouseUp (makeEvent (knob.slider, button, { 20.0f, 0.0f }));
        return knob.slider.getValue();
    };

    const auto withLeft = dragUpWith (leftButton);
    EXPECT_GT (withLeft, 0.5);
    // The right button must reach exactly the same value, not merely move the same way.
    EXPECT_DOUBLE_EQ (dragUpWith (rightButton), withLeft);
}

// The slider moves a 0..1 knob by 0.15 per unit of wheel, along whichever axis moved more
// (horizontal movement counts reversed).
struct WheelCase
{
    const char* name;
    bool ctrlHeld;
    float deltaX, deltaY;
    double expectedChange;
};

class DorvakSliderWheel : public testing::TestWithParam<WheelCase> {};

TEST_P (DorvakSliderWheel, CtrlScalesOnlyTheVerticalMovement)
{
    const auto& c = GetParam();
    Knob knob;

    knob.slider.mouseWheelMove (makeEvent (knob.slider, c.ctrlHeld ? ctrl : juce::ModifierKeys()),
                                wheelOf (c.deltaX, c.deltaY));

    EXPECT_NEAR (knob.slider.getValue() - 0.5, c.expectedChange, 1.0e-6);
}

// A vertical 0.2 gives 0.2 * 0.15 = 0.03, and with Ctrl it is scaled by 0.3 to 0.009. A horizontal
// 0.2 gives -0.03 with or without Ctrl. With Ctrl, 0.1 across and 0.2 up gives a scaled vertical
// of 0.06, below 0.1, so the step is -0.1 * 0.15 = -0.015.
INSTANTIATE_TEST_SUITE_P (Steps, DorvakSliderWheel, testing::Values (
    WheelCase { "Vertical",                 false, 0.0f, 0.2f,   0.03 },
    WheelCase { "CtrlVertical",             true,  0.0f, 0.2f,   0.009 },
    WheelCase { "CtrlVerticalDown",         true,  0.0f, -0.2f, -0.009 },
    WheelCase { "Horizontal",               false, 0.2f, 0.0f,  -0.03 },
    WheelCase { "CtrlHorizontal",           true,  0.2f, 0.0f,  -0.03 },
    // Scaled down, the vertical movement no longer outweighs the horizontal one.
    WheelCase { "CtrlDiagonalTurnsOnX",     true,  0.1f, 0.2f,  -0.015 },
    WheelCase { "DiagonalTurnsOnY",         false, 0.1f, 0.2f,   0.03 }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (DorvakSlider, DisabledKnobPassesTheScaledWheelToItsParent)
{
    WheelRecorder parent;
    Knob knob;
    parent.addAndMakeVisible (knob.slider);
    knob.slider.setEnabled (false);

    // With Ctrl held, the forwarded deltaY is scaled by 0.3 and deltaX passes unchanged, while the
    // disabled knob stays at 0.5.
    knob.slider.mouseWheelMove (makeEvent (knob.slider, ctrl), wheelOf (0.25f, 0.5f));

    ASSERT_TRUE (parent.received.has_value());
    EXPECT_FLOAT_EQ (parent.received->deltaY, 0.5f * 0.3f);
    EXPECT_FLOAT_EQ (parent.received->deltaX, 0.25f);
    EXPECT_DOUBLE_EQ (knob.slider.getValue(), 0.5);
}

TEST (DorvakSlider, KnobHiddenFromAccessibilityIgnoresTheWheelEntirely)
{
    for (const bool enabled : { true, false })
    {
        WheelRecorder parent;
        Knob knob;
        parent.addAndMakeVisible (knob.slider);
        knob.slider.setEnabled (enabled);
        // With the parent hidden from accessibility, the wheel neither turns the knob nor reaches
        // the parent, whether the knob is enabled or not.
        parent.setAccessible (false);

        knob.slider.mouseWheelMove (makeEvent (knob.slider, {}), wheelOf (0.0f, 0.5f));

        EXPECT_DOUBLE_EQ (knob.slider.getValue(), 0.5) << "enabled " << enabled;
        EXPECT_FALSE (parent.received.has_value()) << "enabled " << enabled;
    }
}
