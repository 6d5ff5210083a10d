/*
 * Paints a ring and a disc that grows with the position, then the help text and the title. The
 * disc's colour comes from a gradient or a hue, as the dorvakSlider's flag selects. Other sliders
 * keep the ring's colour for the disc.
 */
#include "dorvakLNFV3.h"

#include "LookFonts.h"
#include "dorvakSlider.h"

dorvakLNFV3::dorvakLNFV3()
    : bahnschriftTypeface (LookFonts::bahnschrift())
{
}

dorvakLNFV3::~dorvakLNFV3() = default;

namespace
{
    // White at the start, grey half way, the knob's thumb colour at the end.
    juce::Colour gradientColourAt (float pos, juce::Colour thumb)
    {
        // The gradient runs from y 0 to 1, so a position of 0..1 reads straight along it.
        juce::ColourGradient gradient (juce::Colour (0xFFFFFFFF), 0.0f, 0.0f, thumb, 0.0f, 1.0f, false);
        gradient.addColour (0.5, juce::Colour (0xFF555555));
        return gradient.getColourAtPosition (pos);
    }
}

void dorvakLNFV3::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float pos,
                                    float, float, juce::Slider& slider)
{
    const auto m = (float) juce::jmin (width, height);
    const auto r = m * 0.5f;
    const juce::Rectangle<float> area ((float) x, (float) y, (float) width, (float) height);

    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    // The ring is inset 3 px and drawn 5 px thick in the background colour.
    g.drawEllipse (area.reduced (3.0f), 5.0f);

    // A slider that is not a dorvakSlider skips this, and its disc is filled in the ring's colour.
    if (const auto* knob = dynamic_cast<dorvakSlider*> (&slider))
        g.setColour (knob->getUseGradient() ? gradientColourAt (pos, slider.findColour (juce::Slider::thumbColourId))
                                            : juce::Colour (pos, pos, 1.0f, (juce::uint8) 255));

    // The disc grows from nothing at 0.12 to 1.76 r across at 1.
    g.fillEllipse (area.reduced ((r - r * pos) + r * 0.12f));

    const juce::Rectangle<int> bounds (x, y, width, height);
    LookFonts::use (g, bahnschriftTypeface, r / 3.0f);
    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    g.drawFittedText (slider.getHelpText() + slider.getTextValueSuffix(), bounds, juce::Justification::centred, 1);

    // The title fills the lowest 1.6r of the bounds, capped at the full height. A 100×100 knob
    // gives r = 50, so the title starts 20 px down.
    const auto titleHeight = juce::jmin (height, (int) ((double) r * 1.6));
    g.drawFittedText (slider.getTitle(), bounds.withTrimmedTop (height - titleHeight),
                      juce::Justification::centredTop, 1);
}
