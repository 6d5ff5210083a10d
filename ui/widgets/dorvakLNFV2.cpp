/*
 * Paints selector knobs as text only and toggles as two-label switches with a pair of bars in the
 * middle. Both typefaces are loaded once at construction. Every colour is read from the widget's
 * colour ids, so a scheme change shows at the next repaint.
 */
#include "dorvakLNFV2.h"

#include "LookFonts.h"

dorvakLNFV2::dorvakLNFV2()
    : digitalTypeface (LookFonts::digital()),
      pixelTypeface (LookFonts::pixel())
{
}

dorvakLNFV2::~dorvakLNFV2() = default;

void dorvakLNFV2::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float,
                                    float, float, juce::Slider& slider)
{
    // r is half the smaller side; it sizes the help text at r/2 and the title at r/1.2.
    const auto r = (float) juce::jmin (width, height) * 0.5f;
    const juce::Rectangle<int> bounds (x, y, width, height);

    LookFonts::use (g, pixelTypeface, r * 0.5f);
    g.setColour (slider.findColour (slider.isMouseOverOrDragging() ? juce::Slider::textBoxHighlightColourId
                                                                    : juce::Slider::textBoxTextColourId));
    // The help text plus suffix is centred, and the title sits at the top of the same bounds.
    g.drawFittedText (slider.getHelpText() + slider.getTextValueSuffix(), bounds, juce::Justification::centred, 1);

    LookFonts::use (g, digitalTypeface, (float) ((double) r / 1.2));
    g.setColour (slider.findColour (juce::Slider::textBoxOutlineColourId));
    g.drawFittedText (slider.getTitle(), bounds, juce::Justification::centredTop, 1);
}

void dorvakLNFV2::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();
    // The bar size is 0.4 of the smaller side and each bar is s/6 wide. A 50×20 button gives s =
    // 8, dd ≈ 1.33, and one-pixel bars at x = 23 and x = 26.
    const auto s = juce::jmin (width, height) * 0.4;
    const auto dd = s / 6.0;
    const auto half = width / 2;
    const auto on = button.getToggleState();
    const auto tick = button.findColour (juce::ToggleButton::tickColourId);
    const auto text = button.findColour (juce::ToggleButton::textColourId);

    // Two thin bars just right of the centre line; under 15 px they are less than a pixel wide
    // and vanish.
    g.setColour (button.isMouseOverOrDragging() ? text : tick);
    // This height serves both labels.
    g.setFont ((float) s);
    g.fillRect ((int) (half - dd), 0, (int) dd, height);
    g.fillRect ((int) (half + dd), 0, (int) dd, height);

    // The button text fills the left half and the help text the right half.
    const auto labelWidth = (float) width * 0.5f;
    // While on, the left label takes the tick colour and the right label the text colour.
    g.setColour (on ? tick : text);
    g.drawText (button.getButtonText(), juce::Rectangle<float> (0.0f, 0.0f, labelWidth, (float) height),
                juce::Justification::centred, true);

    g.setColour (on ? text : tick);
    g.drawText (button.getHelpText(), juce::Rectangle<float> ((float) width - labelWidth, 0.0f, labelWidth, (float) height),
                juce::Justification::centred, true);
}
