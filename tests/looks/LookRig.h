#pragma once

#include "Renders.h"
#include "dorvakSlider.h"

#include <functional>

// Knobs and toggles set up as the editor sets them (rotary, no text box), in plain, far-apart
// colours so that a test can tell each drawn part by its colour. Declare the look before the
// control: a look must outlive every control that wears it.
namespace LookRig
{
    inline const juce::Colour none = juce::Colours::transparentBlack;
    inline const juce::Colour red { 0xFFFF0000 };
    inline const juce::Colour green { 0xFF00FF00 };
    inline const juce::Colour blue { 0xFF0000FF };
    inline const juce::Colour yellow { 0xFFFFFF00 };

    inline void setUpKnob (juce::Slider& knob, juce::LookAndFeel& look, double minimum, double maximum, double value)
    {
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.setRange (minimum, maximum);
        knob.setValue (value, juce::dontSendNotification);
        knob.setLookAndFeel (&look);
    }

    // Every colour a knob look reads, chosen by id; unnamed ids draw nothing.
    inline void colourKnob (juce::Slider& knob, juce::Colour track, juce::Colour outline,
                            juce::Colour background = none, juce::Colour thumb = none, juce::Colour text = none)
    {
        knob.setColour (juce::Slider::trackColourId, track);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
        knob.setColour (juce::Slider::backgroundColourId, background);
        knob.setColour (juce::Slider::thumbColourId, thumb);
        knob.setColour (juce::Slider::textBoxTextColourId, text);
        knob.setColour (juce::Slider::textBoxHighlightColourId, text);
        knob.setColour (juce::Slider::textBoxOutlineColourId, text);
    }

    inline void colourToggle (juce::ToggleButton& toggle, juce::Colour tick, juce::Colour text, juce::Colour tickDisabled)
    {
        toggle.setColour (juce::ToggleButton::tickColourId, tick);
        toggle.setColour (juce::ToggleButton::textColourId, text);
        toggle.setColour (juce::ToggleButton::tickDisabledColourId, tickDisabled);
    }

    // A toggle worn by the look in the given state, ticks red, text blue, tickDisabled green.
    inline juce::Image renderToggle (juce::LookAndFeel& look, const juce::String& text, bool on,
                                     int width, int height, const juce::String& helpText = {})
    {
        juce::ToggleButton toggle (text);
        toggle.setHelpText (helpText);
        toggle.setLookAndFeel (&look);
        colourToggle (toggle, red, blue, green);
        toggle.setToggleState (on, juce::dontSendNotification);
        auto image = renderComponent (toggle, width, height);
        toggle.setLookAndFeel (nullptr);
        return image;
    }

    // Pixels in the area that are mostly the given colour (alpha-weighted edges count too).
    inline int countNear (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area = {})
    {
        if (area.isEmpty())
            area = image.getBounds();

        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);

                if (pixel.getAlpha() >= 128
                    && std::abs (pixel.getRed() - colour.getRed()) < 64
                    && std::abs (pixel.getGreen() - colour.getGreen()) < 64
                    && std::abs (pixel.getBlue() - colour.getBlue()) < 64)
                    ++count;
            }

        return count;
    }

    // The bounds of the pixels that countNear would count.
    inline juce::Rectangle<int> boundsOf (const juce::Image& image, juce::Colour colour)
    {
        juce::Rectangle<int> bounds;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (countNear (image, colour, { x, y, 1, 1 }) > 0)
                    bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

        return bounds;
    }
}
