#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Disc look: a ring and a disc that grows with the position, its colour taken along a gradient
// (or by hue when the dorvakSlider's gradient is off), with the help text and the title.
class dorvakLNFV3 : public juce::LookAndFeel_V4
{
public:
    dorvakLNFV3();
    ~dorvakLNFV3() override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const juce::Typeface::Ptr bahnschriftTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvakLNFV3)
};
