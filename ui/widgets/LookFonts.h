#pragma once

#include <juce_graphics/juce_graphics.h>

// Shared by the looks: typefaces made from the embedded font blocks, and text at a given height.
namespace LookFonts
{
    juce::Typeface::Ptr bahnschrift();
    juce::Typeface::Ptr digital();
    juce::Typeface::Ptr pixel();

    // The typeface's font, then the height, as two steps: the height applies to that font.
    void use (juce::Graphics& g, const juce::Typeface::Ptr& typeface, float height);
}
