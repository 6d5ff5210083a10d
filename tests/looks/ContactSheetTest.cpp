/*
 * Renders every knob mode and toggle look at 100 px and at 50 px, saves each render as its own PNG
 * on the editor's background, and draws them all into one contact sheet. Each render is checked
 * only for not being blank, so the images are there for a person to inspect. The four look objects
 * live for the whole test and are attached to each control in turn, then detached before the
 * control goes away.
 */
#include "ImageProbes.h"
#include "LookRig.h"
#include "dorvakLNFV2.h"
#include "dorvakLNFV3.h"
#include "dorvakLNFV4.h"
#include "dorvakLNFV5.h"

#include <gtest/gtest.h>

namespace
{
// Colours close to the editor's dark scheme, for renders a person looks at.
void dress (juce::Component& control)
{
    // The colours are set on the control itself, so every look reads the same scheme whichever one
    // draws it.
    control.setColour (juce::Slider::trackColourId, juce::Colour (0xFF66CCFF));
    control.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xFFFF9040));
    control.setColour (juce::Slider::backgroundColourId, juce::Colour (0xFF3A404C));
    control.setColour (juce::Slider::thumbColourId, juce::Colour (0xFF66CCFF));
    control.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xFFE0E0E0));
    control.setColour (juce::Slider::textBoxHighlightColourId, juce::Colours::white);
    control.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xFF66CCFF));
    control.setColour (juce::ToggleButton::tickColourId, juce::Colour (0xFF66CCFF));
    control.setColour (juce::ToggleButton::textColourId, juce::Colour (0xFFB0B0B0));
    control.setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xFFFFA040));
}

// mode goes to setKnobMode; the arc, disc and selector cells pass 0. help and suffix feed the
// knob's help text and value suffix, and gradient false calls disableGradient.
struct KnobCell
{
    const char* name;
    juce::LookAndFeel* look;
    int mode;
    const char* title;
    double minimum, maximum, value;
    const char* help;
    const char* suffix;
    bool gradient;
};

// help is set as the toggle's help text, which the two-label look shows as its second label.
struct ToggleCell
{
    const char* name;
    juce::LookAndFeel* look;
    const char* text;
    const char* help;
    bool on;
};

TEST (ContactSheet, EveryKnobModeAndToggleLookDrawsAtBothSizes)
{
    dorvakLNFV2 selectorLook;
    dorvakLNFV3 discLook;
    dorvakLNFV4 iconLook;
    dorvakLNFV5 arcLook;

    const KnobCell knobs[] = {
        { "sine",       &iconLook, sineKnob,       "Sine",        0, 1, 0.4, "", "", true },
        { "saturation", &iconLook, saturationKnob, "Drive",       0, 1, 0.6, "", "", true },
        { "lowpass",    &iconLook, lowPassKnob,    "Low Pass",    0, 1, 0.5, "", "", true },
        { "highpass",   &iconLook, highPassKnob,   "High Pass",   0, 1, 0.5, "", "", true },
        { "width",      &iconLook, widthKnob,      "Width",       0, 2, 1.5, "", "", true },
        { "delay",      &iconLook, delayKnob,      "Left Delay",  0, 250, 2.5, "", "", true },
        { "bandpass",   &iconLook, bandPassKnob,   "Band Pass",   0, 1, 0.5, "", "", true },
        { "notch",      &iconLook, notchKnob,      "Notch",       0, 1, 0.5, "", "", true },
        { "allpass",    &iconLook, allPassKnob,    "All Pass",    0, 1, 0.5, "", "", true },
        { "arc",        &arcLook,  0,              "PTS",         0, 4096, 1024, "", "", true },
        { "disc",       &discLook, 0,              "D Mix",       0, 1, 0.7, "70", "%", true },
        { "disc_hue",   &discLook, 0,              "D Mix",       0, 1, 0.7, "70", "%", false },
        { "selector",   &selectorLook, 0,          "Filter",      0, 4, 1, "Low Pass", "", true },
    };

    const ToggleCell toggles[] = {
        { "outlined_off",  &iconLook,     "Glow", "",   false },
        { "outlined_on",   &iconLook,     "Glow", "",   true },
        { "text_off",      &arcLook,      "Link", "",   false },
        { "text_on",       &arcLook,      "Link", "",   true },
        { "twolabel_off",  &selectorLook, "LR",   "MS", false },
        { "twolabel_on",   &selectorLook, "LR",   "MS", true },
    };

    const int sizes[] = { 100, 50 };
    // Rows: knobs at 100 px, toggles at 100 px, knobs at 50 px, toggles at 50 px.
    juce::Image sheet (juce::Image::ARGB, (int) std::size (knobs) * 104, 104 + 54 + 54 + 28, true, juce::SoftwareImageType());
    juce::Graphics sheetGraphics (sheet);
    sheetGraphics.fillAll (juce::Colour (0xFF1B1F27));

    for (size_t row = 0; row < std::size (sizes); ++row)
    {
        const auto size = sizes[row];
        // The second pass starts at 160 = 2 + 104 + 54, below the first pass's toggle row.
        auto top = row == 0 ? 2 : 160;
        int column = 0;

        // Each call advances the column, so a row's cells sit side by side from x = 2 in 104 px
        // steps.
        auto place = [&] (const juce::Image& image, const juce::String& name)
        {
            EXPECT_FALSE (isBlank (image)) << name << " at " << size;
            // The saved file gets the render composited over the background colour, while the
            // sheet takes the raw render drawn over its already filled background.
            saveRender (onBackground (image, juce::Colour (0xFF1B1F27)), "looks/" + name + "_" + juce::String (size) + ".png");
            sheetGraphics.drawImageAt (image, column++ * 104 + 2, top);
        };

        for (const auto& cell : knobs)
        {
            dorvakSlider knob;
            knob.setKnobMode (cell.mode);
            LookRig::setUpKnob (knob, *cell.look, cell.minimum, cell.maximum, cell.value);
            knob.setTitle (cell.title);
            knob.setHelpText (cell.help);
            knob.setTextValueSuffix (cell.suffix);

            if (! cell.gradient)
                knob.disableGradient();

            dress (knob);
            place (renderComponent (knob, size, size), cell.name);
            // Detaching here keeps the knob from holding the shared look when it is destroyed at
            // the end of the iteration.
            knob.setLookAndFeel (nullptr);
        }

        // Toggles go right under the knobs, with a 4 px gap, and start again at the first column.
        top += size + 4;
        column = 0;

        for (const auto& cell : toggles)
        {
            juce::ToggleButton toggle (cell.text);
            toggle.setHelpText (cell.help);
            toggle.setLookAndFeel (cell.look);
            toggle.setToggleState (cell.on, juce::dontSendNotification);
            dress (toggle);
            // Toggles are drawn half as tall as they are wide: 100 × 50, then 50 × 25.
            place (renderComponent (toggle, size, size / 2), cell.name);
            toggle.setLookAndFeel (nullptr);
        }
    }

    // Saved once both passes have drawn into the sheet.
    saveRender (sheet, "looks/contact_sheet.png");
}
}
