#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Arc look: knobs draw a background arc, a value arc, the position percentage in a seven-segment
// face and their title; toggles draw only their caption, coloured by their state.
class dorvakLNFV5 : public juce::LookAndFeel_V4
{
public:
    dorvakLNFV5();
    ~dorvakLNFV5() override;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                           bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

private:
    const juce::Typeface::Ptr digitalTypeface;
    const juce::Typeface::Ptr bahnschriftTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (dorvakLNFV5)
};
