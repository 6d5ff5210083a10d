#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Selector look: knobs show only the chosen type's name (their help text) under their title;
// toggles are two-label switches whose labels always wear opposite colours.
class dorvakLNFV2 : public juce::LookAndFeel_V4
{
public:
    dorvakLNFV2();
    ~dorvakLNFV2() override;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const juce::Typeface::Ptr digitalTypeface;
    const juce::Typeface::Ptr pixelTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvakLNFV2)
};
