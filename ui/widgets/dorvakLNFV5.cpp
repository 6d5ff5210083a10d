/*
 * Draws the arc look's knobs and toggles. A knob gets a background arc over a slightly trimmed
 * rotary range, then a value arc up to its position in the same stroke, then centred text from
 * KnobTexts::positionPercent in the digital face, then its title at the bottom in Bahnschrift. All
 * sizes scale with the smaller side of the knob's bounds. Both typefaces are fetched once, at
 * construction, and reused on every paint.
 */
#include "dorvakLNFV5.h"

#include "KnobTexts.h"
#include "LookFonts.h"

dorvakLNFV5::dorvakLNFV5()
    : digitalTypeface (LookFonts::digital()),
      bahnschriftTypeface (LookFonts::bahnschrift())
{
}

dorvakLNFV5::~dorvakLNFV5() = default;

void dorvakLNFV5::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                    float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto m = (float) juce::jmin (width, height);
    // The ring spans 85% of the smaller side. For example, 100 by 80 gives m 80, a diameter of 68,
    // a radius of 34 and a stroke 6.8 wide.
    const auto diameter = (float) (m - (double) m * 0.15);
    const auto radius = diameter * 0.5f;
    const juce::PathStrokeType stroke ((float) ((double) diameter * 0.1),
                                       juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    // Integer halving puts an odd width's centre half a pixel left: x 0 and width 101 give cx 50.
    const auto cx = (float) (x + width / 2);
    const auto cy = (float) (y + height / 2);

    // The arcs stop short of the rotary range's ends, leaving the gap at the bottom a little wider.
    const auto a0 = rotaryStartAngle + 0.2f;
    const auto a1 = rotaryEndAngle - 0.2f;
    // The value angle is interpolated linearly: pos 0 gives a0, so the arc is empty, and pos 1
    // reaches a1.
    const auto av = (a1 - a0) * pos + a0;

    juce::Path background;
    background.addCentredArc (cx, cy, radius, radius, 0.0f, a0, a1, true);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.strokePath (background, stroke);

    juce::Path valueArc;
    valueArc.addCentredArc (cx, cy, radius, radius, 0.0f, a0, av, true);
    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.strokePath (valueArc, stroke);

    const juce::Rectangle<float> area ((float) x, (float) y, (float) width, (float) height);
    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    // The text size follows the radius: radius 34 gives about 18.9.
    LookFonts::use (g, digitalTypeface, (float) ((double) radius / 1.8));
    g.drawText (KnobTexts::positionPercent (pos), area, juce::Justification::centred, true);

    g.setColour (slider.findColour (slider.isMouseOverOrDragging() ? juce::Slider::textBoxHighlightColourId
                                                                    : juce::Slider::textBoxTextColourId));
    LookFonts::use (g, bahnschriftTypeface, radius * 0.5f);
    g.drawText (slider.getTitle(), area, juce::Justification::centredBottom, true);
}

void dorvakLNFV5::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    // The font size is a quarter of the width, rounded down by integer division: width 50 gives
    // 12.
    LookFonts::use (g, bahnschriftTypeface, (float) (button.getWidth() / 4));
    // A toggle that is on takes tickDisabledColourId, and one that is off takes textColourId.
    g.setColour (button.findColour (button.getToggleState() ? juce::ToggleButton::tickDisabledColourId
                                                            : juce::ToggleButton::textColourId));
    g.drawText (button.getButtonText(), button.getLocalBounds().toFloat(), juce::Justification::centred, true);
}
