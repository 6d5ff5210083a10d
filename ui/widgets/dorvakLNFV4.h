#pragma once

#include "KnobMode.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Icon-knob look: the filter, width and delay knobs draw a small curve of what they control with
// their title and value text, and five small toggles draw a rounded outline with their caption.
// Every knob that wears it is a dorvakSlider (its knobMode picks the icon).
class dorvakLNFV4 : public juce::LookAndFeel_V4
{
public:
    dorvakLNFV4();
    ~dorvakLNFV4() override;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const int titleFontDivisor;
    const int noteFontDivisor;
    const int toggleFontDivisor;
    const juce::Typeface::Ptr bahnschriftTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvakLNFV4)
};
