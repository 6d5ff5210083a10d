/*
 * Paints icon knobs and framed toggles. The knob writes its title and value text, plus a note name
 * for delay knobs. It then draws the mode's icon: paths from makeIconKnobPaths, or circles for the
 * width knob. The knob mode comes from dorvakSlider, and the font heights are fixed fractions of
 * the size.
 */
#include "dorvakLNFV4.h"

#include "IconKnobPaths.h"
#include "KnobTexts.h"
#include "LookFonts.h"
#include "dorvakSlider.h"

// The title and value text are r/3 high, the note name r/5, and the toggle caption w/4 with
// integer division.
dorvakLNFV4::dorvakLNFV4()
    : titleFontDivisor (3),
      noteFontDivisor (5),
      toggleFontDivisor (4),
      bahnschriftTypeface (LookFonts::bahnschrift())
{
}

dorvakLNFV4::~dorvakLNFV4() = default;

void dorvakLNFV4::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                    float, float, juce::Slider& slider)
{
    // Only dorvakSliders wear this look; anything else draws as a knob of no known mode.
    const auto* knob = dynamic_cast<dorvakSlider*> (&slider);
    // Mode 0 matches no KnobMode case, so such a knob gets the percentage text and no icon.
    const auto mode = knob != nullptr ? knob->getKnobMode() : 0;

    const auto m = (float) juce::jmin (width, height);
    const auto r = m * 0.5f;
    const auto l = (float) (y + height / 2);
    // The text area is inset 0.15m on every side. jmax keeps its size at zero or above on knobs
    // too small for the inset.
    const auto i = (float) ((double) m * 0.15);
    const juce::Rectangle<float> textArea ((float) x + i, (float) y + i,
                                           juce::jmax (0.0f, (float) width - 2.0f * i),
                                           juce::jmax (0.0f, (float) height - 2.0f * i));

    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    LookFonts::use (g, bahnschriftTypeface, r / (float) titleFontDivisor);
    g.drawText (slider.getTitle(), textArea, juce::Justification::centredBottom, true);

    const auto value = slider.getValue();
    // Only delay and width knobs show their real value; every other mode shows the truncated
    // position percentage.
    const auto valueText = mode == delayKnob ? KnobTexts::delayValue (value)
                         : mode == widthKnob ? KnobTexts::widthValue (value, slider.getMinimum(), slider.getMaximum())
                                             : KnobTexts::positionPercent (sliderPos);
    g.drawText (valueText, textArea, juce::Justification::centredTop, true);

    if (mode == delayKnob)
    {
        // The note area is inset only 0.05m, so the note name sits above the value text.
        const auto j = (float) ((double) m * 0.05);
        const juce::Rectangle<float> noteArea ((float) x + j, (float) y + j,
                                               juce::jmax (0.0f, (float) width - 2.0f * j),
                                               juce::jmax (0.0f, (float) height - 2.0f * j));
        LookFonts::use (g, bahnschriftTypeface, r / (float) noteFontDivisor);
        g.drawText (KnobTexts::delayNoteName (value), noteArea, juce::Justification::centredTop, true);
    }

    // The paths are built for every mode; for the width knob both stay empty, so stroking them
    // draws nothing.
    const auto paths = makeIconKnobPaths (mode, m, l, sliderPos);

    if (mode == widthKnob)
    {
        // Size and spacing follow the knob's width, so a wide knob spreads its circles further.
        const auto w = (double) width;
        // The centre circle is 0.3w across, centred on the knob, and each pair of circles steps
        // out by 0.05w.
        const auto diameter = (float) (w * 0.3);
        const auto thickness = (float) (w * 0.01);
        const auto left = ((double) x + w * 0.5) - w * 0.15;
        const auto top = (float) (((double) y + (double) height * 0.5) - w * 0.15);
        const auto spacing = w * 0.05;

        g.setColour (slider.findColour (juce::Slider::trackColourId));
        g.drawEllipse ((float) left, top, diameter, diameter, thickness);

        // The loop runs while k < 7·position. At 0.5 it runs k = 0..3, and k = 0 redraws the
        // centre circle. At 1 the outermost pair is 0.3w off centre.
        for (int k = 0; (float) k < sliderPos * 7.0f; ++k)
        {
            g.drawEllipse ((float) (left + k * spacing), top, diameter, diameter, thickness);
            g.drawEllipse ((float) (left - k * spacing), top, diameter, diameter, thickness);
        }
    }

    // The stroke is iconStrokeWidth(m) wide, so knobs under 50 px stroke with width 0. The second
    // path is drawn first so the main path lies on top.
    const juce::PathStrokeType stroke (iconStrokeWidth (m), juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.strokePath (paths.second, stroke);
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.strokePath (paths.main, stroke);
}

void dorvakLNFV4::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto s = juce::jmin (w, h);
    const auto on = button.getToggleState();
    // While on, the frame and caption share tickDisabled. While off, the frame takes tick and the
    // caption takes text.
    const auto captionColour = button.findColour (on ? juce::ToggleButton::tickDisabledColourId
                                                     : juce::ToggleButton::textColourId);

    g.setFont (juce::Font (juce::FontOptions (bahnschriftTypeface)));
    g.setColour (button.findColour (on ? juce::ToggleButton::tickDisabledColourId : juce::ToggleButton::tickColourId));
    // The frame is inset 2 px, its corner radius is s/5 in integer division, and its line is 0.05s
    // thick.
    g.drawRoundedRectangle (juce::Rectangle<float> (2.0f, 2.0f, (float) juce::jmax (0, w - 4), (float) juce::jmax (0, h - 4)),
                            (float) (s / 5), (float) (s * 0.05));

    g.setColour (captionColour);
    // The caption height comes from the width alone: w = 60 gives 15.
    g.setFont ((float) (w / toggleFontDivisor));
    g.drawText (button.getButtonText(), juce::Rectangle<float> (0.0f, 0.0f, (float) w, (float) h),
                juce::Justification::centred, true);
}
