#include "dorvakSlider.h"

dorvakSlider::dorvakSlider() = default;
dorvakSlider::~dorvakSlider() = default;

void dorvakSlider::mouseDown (const juce::MouseEvent& e)
{
    // Only a fresh press latches: one seen twice without a release between them counts once.
    if (e.mods.isRightButtonDown())
    {
        if (! rightButtonDown)
            rightClickPending = true;

        rightButtonDown = true;
    }

    // Any button drags the knob, the right one included.
    juce::Slider::mouseDown (e);
}

void dorvakSlider::mouseUp (const juce::MouseEvent& e)
{
    // On a release the modifiers name the button going up.
    if (e.mods.isRightButtonDown())
        rightButtonDown = false;

    juce::Slider::mouseUp (e);
}

void dorvakSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A knob hidden from accessibility takes no wheel, and does not pass it on either.
    if (! isAccessible())
        return;

    auto scaled = wheel;
    scaled.deltaY *= e.mods.isCtrlDown() ? fineWheelFactor : wheelFactor;

    juce::Slider::mouseWheelMove (e, scaled);
}

bool dorvakSlider::consumeRightClick() noexcept
{
    if (! rightClickPending)
        return false;

    rightClickPending = false;
    return true;
}
