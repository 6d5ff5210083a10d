#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's rotary knob: the framework's slider plus the drawing settings its looks read, a
// right-button latch that the editor polls, and a finer mouse wheel while Ctrl is held.
class dorvakSlider : public juce::Slider
{
public:
    dorvakSlider();
    ~dorvakSlider() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    // True once per right-button press since the last call.
    bool consumeRightClick() noexcept;

    int getKnobMode() const noexcept          { return knobMode; }
    void setKnobMode (int mode) noexcept      { knobMode = mode; }
    bool getUseGradient() const noexcept      { return useGradient; }
    void disableGradient() noexcept           { useGradient = false; }

    // Drawing settings, read by the looks. The editor gives every knob that shows an icon its
    // mode before the knob is first drawn; 0 shows none.
    int knobMode = 0;
    bool useGradient = true;

private:
    bool rightButtonDown = false;
    bool rightClickPending = false;
    float fineWheelFactor = 0.3f;
    float wheelFactor = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvakSlider)
};
