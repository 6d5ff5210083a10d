#include "PluginEditor.h"
#include "ReadoutText.h"

// The editor's own layer beneath every control: background, background artwork and the hover
// read-out of the control under the pointer. Painting also keeps a few texts of the controls up
// to date (filter frequencies, the E/L caption, the delay titles), which the read-outs rely on.

namespace
{
juce::Font fontOf (const juce::Typeface::Ptr& typeface, int height)
{
    const auto options = typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions();
    return juce::Font (options.withHeight ((float) height));
}

int halfOfSmallerSide (const juce::Component& c)
{
    return juce::jmin (c.getWidth() / 2, c.getHeight() / 2);
}
} // namespace

void Dorvaktemp24AudioProcessorEditor::paint (juce::Graphics& g)
{
    // Right-clicks on COL and THK take effect here, and the trace follows COL during a drag.
    if (col.isMouseOverOrDragging() || thick.isMouseButtonDown())
        applyColourScheme();

    g.fillAll (backgroundColour);
    g.setColour (imageColour);

    // The artwork is an alpha mask filled with the image colour; left-aligned, centred vertically.
    if (! hide.getToggleState() && backgroundImage.isValid())
        g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::xLeft, true);

    paintReadouts (g);
}

void Dorvaktemp24AudioProcessorEditor::paintReadouts (juce::Graphics& g)
{
    dorvakSlider* const frequencyKnobs[] = { &leftphase, &rightphase, &leftphaselp, &rightphaselp, &leftphasehp,
                                            &rightphasehp, &leftphasebp, &rightphasebp, &leftphasenot, &rightphasenot };

    for (auto* knob : frequencyKnobs)
        knob->setHelpText (readoutText::integerPart (knob->getValue()));

    button.setButtonText (button.getToggleState() ? "L" : "E");

    const auto m = halfOfSmallerSide (*this);
    const auto bandLimit = (int) (getWidth() * 0.82);

    g.setColour (highlightColour);
    g.setFont (fontOf (bahnschriftTypeface, m / 10));

    drawHoverPercent (g, feedback, bandLimit, "Feedback ");
    drawHoverPercent (g, input, bandLimit, "Input Volume ");
    drawHoverPercent (g, output, bandLimit, "Output Volume ");
    drawHoverPercent (g, midvol, bandLimit, "Mid Volume ");
    drawHoverPercent (g, sidevol, bandLimit, "Side Volume ");
    drawHoverPercent (g, delaymix, bandLimit, "Delay Mix ");
    drawHoverValueText (g, buff, bandLimit, "Buffer Size " + readoutText::integerPart (buff.getValue()), " pts");
    drawHoverHelpText (g, scale, bandLimit, "Scope Size");
    drawHoverHelpText (g, col, bandLimit, "Scope Colour (RMB Colour Scheme)");
    drawHoverHelpText (g, thick, bandLimit, "Scope Thickness (RMB Rainbow Scope)");
    drawHoverText (g, hide, bandLimit, "Hide UI");
    drawHoverText (g, resetButton, bandLimit, "Reset State");
    drawHoverText (g, saveButton, bandLimit, "Save Preset");
    drawHoverText (g, loadButton, bandLimit, "Load Preset");

    // I/O, Glow and PassThru describe the engine, which for them is the opposite of the toggle.
    drawHoverToggleText (g, dspbutton, bandLimit, "DSP OFF", "DSP ON");
    drawHoverToggleText (g, midside, bandLimit, "Mid/Side", "Left/Right");
    drawHoverToggleText (g, button, bandLimit, "Scope Line Mode", "Scope Ellipse Mode");
    drawHoverToggleText (g, glow, bandLimit, "Glow Off", "Glow On");
    drawHoverToggleText (g, pass, bandLimit, "Signal Pass Through OFF", "Signal Pass Through ON");
    drawHoverText (g, fxvs, bandLimit, "Toggle Scope Controls");
    drawHoverText (g, nextPresetButton, bandLimit, "> Preset: " + currentPresetName);
    drawHoverText (g, previousPresetButton, bandLimit, "< Preset: " + currentPresetName);
    drawHoverHelpText (g, pan, bandLimit, readoutText::pan (pan.getValue()));

    g.setFont (fontOf (quinquefiveTypeface, m / 22));
    g.setColour (versionTextColour);
    drawHoverText (g, logoButton, bandLimit, readoutText::version());

    if (hide.getToggleState())
        return;

    g.setColour (highlightColour);
    g.setFont (fontOf (bahnschriftTypeface, m / 10));

    drawHoverHelpText (g, width, bandLimit, readoutText::stereoWidth (width.getValue(), width.getMinimum(), width.getMaximum()));

    // In mid/side mode the filter and delay stage runs on mid and side, so the left-hand controls
    // act on mid and the right-hand ones on side.
    const auto midSide = midside.getToggleState();
    const juce::String leftName = midSide ? "Mid" : "Left";
    const juce::String rightName = midSide ? "Side" : "Right";

    delaysam.setTitle (leftName + " Delay");
    delaysamr.setTitle (rightName + " Delay");

    for (auto* knob : { &leftphase, &leftphaselp, &leftphasehp, &leftphasebp, &leftphasenot })
        drawHoverValueText (g, *knob, bandLimit, leftName + " Filter ", " hz");

    for (auto* knob : { &rightphase, &rightphaselp, &rightphasehp, &rightphasebp, &rightphasenot })
        drawHoverValueText (g, *knob, bandLimit, rightName + " Filter ", " hz");

    drawHoverHelpText (g, delaysam, bandLimit, leftName + " Delay Time " + juce::String (delaysam.getValue()) + " ms");
    drawHoverHelpText (g, delaysamr, bandLimit, rightName + " Delay Time " + juce::String (delaysamr.getValue()) + " ms");
    drawHoverPercent (g, lfq, bandLimit, leftName + " Filter Q ");
    drawHoverPercent (g, rfq, bandLimit, rightName + " Filter Q ");

    drawHoverPercent (g, satm, bandLimit, "Mid Saturation / Distortion ");
    drawHoverPercent (g, sat, bandLimit, "Side Saturation / Distortion ");
    drawHoverHelpText (g, filtersel, bandLimit, "Filter Type = ");
    drawHoverHelpText (g, midsel, bandLimit, "Mid Distortion Type = ");
    drawHoverHelpText (g, sidsel, bandLimit, "Side Distortion Type = ");
    drawHoverToggleText (g, linkf, bandLimit, "Link Filters = ON", "Link Filters = OFF");
    drawHoverToggleText (g, linkd, bandLimit, "Link Delay = ON", "Link Delay = OFF");
}

void Dorvaktemp24AudioProcessorEditor::drawHoverText (juce::Graphics& g, juce::Component& control, int bandLimit,
                                                      const juce::String& text)
{
    if (! control.isMouseOverOrDragging())
        return;

    // One line centred on the band's bottom edge, cut with an ellipsis when too wide. On a
    // square editor the band ends at 0.82 of the width, above the bottom row of controls.
    const juce::Rectangle<float> band (0.0f, 0.0f, (float) getWidth(), (float) juce::jmin (getHeight(), bandLimit));
    g.drawText (text, band, juce::Justification::centredBottom, true);

    // Keep painting while the pointer rests here, so the text follows the value during a drag.
    repaint();
}

void Dorvaktemp24AudioProcessorEditor::drawHoverValueText (juce::Graphics& g, juce::Component& control, int bandLimit,
                                                           const juce::String& prefix, const juce::String& suffix)
{
    drawHoverText (g, control, bandLimit, prefix + control.getHelpText() + suffix);
}

void Dorvaktemp24AudioProcessorEditor::drawHoverPercent (juce::Graphics& g, juce::Slider& knob, int bandLimit,
                                                         const juce::String& prefix)
{
    drawHoverText (g, knob, bandLimit,
                   prefix + readoutText::percentOfRange (knob.getValue(), knob.getMinimum(), knob.getMaximum()) + "%");
}

void Dorvaktemp24AudioProcessorEditor::drawHoverHelpText (juce::Graphics& g, juce::Component& control, int bandLimit,
                                                          const juce::String& text)
{
    drawHoverText (g, control, bandLimit, text + control.getHelpText());
}

void Dorvaktemp24AudioProcessorEditor::drawHoverToggleText (juce::Graphics& g, juce::Button& toggle, int bandLimit,
                                                            const juce::String& textOn, const juce::String& textOff)
{
    drawHoverText (g, toggle, bandLimit, toggle.getToggleState() ? textOn : textOff);
}
