/*
 * Copies the editor's colour-role members into the JUCE colour ids of its selector knobs, toggles
 * and knobs, one group at a time. The looks then read those ids when painting, so a role can look
 * different from group to group: the same role may be a frame in one group and a caption in
 * another.
 */
#include "PluginEditor.h"

// Writes the colour roles into the colour ids that the looks read. Every id is written on every
// call, so a scheme change reaches every control at once.
void Dorvaktemp24AudioProcessorEditor::applyWidgetColours()
{
    using S = juce::Slider;
    using TB = juce::ToggleButton;

    // dorvakLNFV2's knob drawing reads these three ids: the chosen type in the text colour, the
    // highlight while hovered or dragged, and the title in the outline colour.
    for (auto* selector : { &midsel, &sidsel, &filtersel })
    {
        selector->setColour (S::textBoxTextColourId, primaryColour);
        selector->setColour (S::textBoxHighlightColourId, highlightColour);
        selector->setColour (S::textBoxOutlineColourId, primaryColour);
    }

    // In dorvakLNFV4's toggle, tickDisabled is the frame and caption colour while on, tick is the
    // frame while off, and text is the caption while off. dorvakLNFV2 draws its bars and labels
    // with tick and text only.
    auto toggleColours = [] (juce::Button& b, juce::Colour tickDisabled, juce::Colour tick, juce::Colour text)
    {
        b.setColour (TB::tickDisabledColourId, tickDisabled);
        b.setColour (TB::tickColourId, tick);
        b.setColour (TB::textColourId, text);
    };

    // This is the only toggle whose off caption takes labelColour.
    toggleColours (button, toggleOnColour, tickColour, labelColour);

    for (auto* t : { &pass, &glow })
        toggleColours (*t, toggleOnColour, tickColour, highlightColour);

    // Roles swapped against pass and glow: highlightColour marks the on state and toggleOnColour
    // is the off caption.
    for (auto* t : { &linkf, &linkd })
        toggleColours (*t, highlightColour, tickColour, toggleOnColour);

    for (auto* t : { &hide, &dspbutton, &fxvs, &midside })
        toggleColours (*t, toggleOnColour, tickColour, switchTextColour);

    // All three ids get tickColour, so the dorvakLNFV4 frame and caption look the same whether the
    // button is on or off.
    for (auto* t : { &nextPresetButton, &previousPresetButton })
        toggleColours (*t, tickColour, tickColour, tickColour);

    auto knobColours = [] (juce::Slider& k, juce::Colour background, juce::Colour track, juce::Colour text,
                           juce::Colour thumb, juce::Colour highlight)
    {
        k.setColour (S::backgroundColourId, background);
        k.setColour (S::trackColourId, track);
        k.setColour (S::textBoxTextColourId, text);
        k.setColour (S::thumbColourId, thumb);
        k.setColour (S::textBoxHighlightColourId, highlight);
    };

    for (auto* k : { &buff, &col, &scale, &thick })
    {
        // The col knob takes scopeColour as thumb and highlight, which makes dorvakLNFV3's
        // gradient end on the scope's colour. The other three knobs take scopeKnobColour and
        // highlightColour.
        const bool isColourKnob = k == &col;
        knobColours (*k, primaryColour, trackColour, labelColour,
                     isColourKnob ? scopeColour : scopeKnobColour,
                     isColourKnob ? scopeColour : highlightColour);
    }

    for (auto* k : { &leftphase, &rightphase, &leftphaselp, &rightphaselp, &leftphasehp, &rightphasehp,
                     &leftphasebp, &rightphasebp, &leftphasenot, &rightphasenot })
        knobColours (*k, primaryColour, trackColour, labelColour, knobColour, highlightColour);

    // Of all the knobs set here, width alone takes trackColour as background instead of
    // primaryColour.
    knobColours (width, trackColour, trackColour, labelColour, knobColour, highlightColour);

    for (auto* k : { &delaysam, &delaysamr })
    {
        knobColours (*k, primaryColour, trackColour, labelColour, knobColour, highlightColour);
        // dorvakLNFV4 strokes the delay icon's shifted second wave in this id, so only the two
        // delay knobs set it.
        k->setColour (S::rotarySliderOutlineColourId, delayOutlineColour);
    }

    for (auto* k : { &delaymix, &sat, &satm, &pan, &feedback, &lfq, &rfq, &input, &output, &midvol, &sidevol })
        knobColours (*k, primaryColour, trackColour, labelColour, knobColour, highlightColour);
}
