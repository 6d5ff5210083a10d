/*
 * Turns the scheme parameter and the colour knob into the editor's palette. A right click on the
 * colour knob advances the scheme, wrapping from 8 back to 1. A right click on the thickness knob
 * toggles the scope's colour cycling. The chosen table row then fills the editor's colour fields
 * and the trace colour is built from the knob value. Finally the widgets and image buttons are
 * recoloured and the editor repaints.
 */
#include "PluginEditor.h"

#include <array>

namespace
{
// One column of the scheme table. The trace colour is not a constant: it is made from the
// colour knob's value v as hue, saturation and brightness, each one of v, 1 - v or 1.
struct ColourScheme
{
    // Each field is a 32-bit ARGB value; every row uses an alpha of FF.
    juce::uint32 background, primary, track, tick, toggleOn, label, scopeKnob, knob, delayOutline,
        highlight, image, versionText;

    // Each HSV component of the trace colour is v, 1 - v or 1.
    enum class Term { v, oneMinusV, one };
    Term hue, saturation, brightness;
};

using T = ColourScheme::Term;

// Row n - 1 holds scheme n.
constexpr std::array<ColourScheme, 8> schemes { {
    // background  primary     track       tick        toggleOn    label       scopeKnob   knob        delayOutl.  highlight   image       versionText
    { 0xFF1F1F1F, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF8FBC8F, 0xFF8FBC8F, 0xFF9ACD32, 0xFF6495ED, 0xFFFFFFFF, 0xFFFFFF00, T::v, T::v, T::one },
    { 0xFFF5F5F5, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF00008B, 0xFF1F1F1F, 0xFF8FBC8F, 0xFF8FBC8F, 0xFFB22222, 0xFF1E90FF, 0xFF1F1F1F, 0xFFFF69B4, T::v, T::one, T::v },
    { 0xFF1F1F1F, 0xFF20B2AA, 0xFF7CFC00, 0xFF006400, 0xFF008000, 0xFF006400, 0xFFADFF2F, 0xFFADFF2F, 0xFFFFFFFF, 0xFFF08080, 0xFF20B2AA, 0xFFFFFF00, T::oneMinusV, T::v, T::one },
    { 0xFF483D8B, 0xFFE0FFFF, 0xFFF08080, 0xFFF08080, 0xFF1F1F1F, 0xFFE0FFFF, 0xFFFF8C00, 0xFFFF1493, 0xFFADFF2F, 0xFFFFFFE0, 0xFFF08080, 0xFFFFFF00, T::v, T::v, T::one },
    { 0xFFCD5C5C, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFD3D3D3, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFFFF00, T::v, T::v, T::one },
    { 0xFF6495ED, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFF8C00, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFFFF00, T::v, T::v, T::one },
    { 0xFF90EE90, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFFAEBD7, 0xFF8B008B, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFFFF00, T::v, T::v, T::one },
    { 0xFFDB7093, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFFAEBD7, 0xFF8B008B, 0xFFFAEBD7, 0xFF1F1F1F, 0xFFFFFF00, T::v, T::v, T::one },
} };

// The closing return is reached only for a value outside the three enumerators, and it gives 1.
float termValue (T term, float v) noexcept
{
    switch (term)
    {
        case T::v:         return v;
        case T::oneMinusV: return 1.0f - v;
        case T::one:       return 1.0f;
    }

    return 1.0f;
}
} // namespace

void Dorvaktemp24AudioProcessorEditor::applyColourScheme()
{
    auto* scheme = dynamic_cast<juce::AudioParameterInt*> (processorRef.valueTreeState.getParameter ("scheme"));

    // The right-click latches are flags: several clicks before this call count as one.
    if (col.consumeRightClick() && scheme != nullptr)
    {
        // For example, scheme 8 becomes 9 here and then wraps to 1.
        int next = scheme->get() + 1;

        if (next > 8)
            next = 1;

        // The value is set in the parameter's normalised range and the host is told, so the get()
        // below reads the new scheme.
        scheme->setValueNotifyingHost (scheme->convertTo0to1 ((float) next));
    }

    if (thick.consumeRightClick())
        scope.colourCycle = ! scope.colourCycle;

    // A missing parameter gives 0, which is outside 1 to 8. The colours then keep their previous
    // values, but widgets and buttons are still refreshed.
    const int number = scheme != nullptr ? scheme->get() : 0;

    if (number >= 1 && number <= 8)
    {
        const auto& k = schemes[(size_t) (number - 1)];
        // For example, scheme 3 with v = 0.25 gives hue 0.75, saturation 0.25 and brightness 1.
        const auto v = (float) col.getValue();

        backgroundColour = juce::Colour (k.background);
        primaryColour = juce::Colour (k.primary);
        trackColour = juce::Colour (k.track);
        tickColour = juce::Colour (k.tick);
        toggleOnColour = juce::Colour (k.toggleOn);
        labelColour = juce::Colour (k.label);
        scopeKnobColour = juce::Colour (k.scopeKnob);
        knobColour = juce::Colour (k.knob);
        delayOutlineColour = juce::Colour (k.delayOutline);
        highlightColour = juce::Colour (k.highlight);
        // This colour is the same in every scheme, so the table has no column for it.
        switchTextColour = juce::Colour (0xFFFFA500);
        imageColour = juce::Colour (k.image);
        versionTextColour = juce::Colour (k.versionText);
        scopeColour = juce::Colour (termValue (k.hue, v), termValue (k.saturation, v), termValue (k.brightness, v), (juce::uint8) 255);
        scope.traceColour = scopeColour;
    }

    applyWidgetColours();

    // This must run after primaryColour is set, since every image button is tinted with it.
    for (auto [b, image] : { std::pair { &logoButton, &logoImage }, { &resetButton, &resetImage },
                             { &saveButton, &saveImage }, { &loadButton, &loadImage } })
        setButtonImages (*b, *image, primaryColour);

    repaint();
}
