/*
 * Builds typefaces from the font data embedded in the binary, and sets a typeface and a height on
 * a Graphics context.
 */
#include "LookFonts.h"

#include <BinaryData.h>

namespace LookFonts
{
    static juce::Typeface::Ptr fromBlock (const char* data, int size)
    {
        // The looks call these once, in their constructors, and keep the pointers as members.
        return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
    }

    juce::Typeface::Ptr bahnschrift() { return fromBlock (BinaryData::BAHNSCHRIFT_TTF, BinaryData::BAHNSCHRIFT_TTFSize); }
    juce::Typeface::Ptr digital()     { return fromBlock (BinaryData::DSDIGIB_TTF, BinaryData::DSDIGIB_TTFSize); }
    juce::Typeface::Ptr pixel()       { return fromBlock (BinaryData::PixelOperator_ttf, BinaryData::PixelOperator_ttfSize); }

    void use (juce::Graphics& g, const juce::Typeface::Ptr& typeface, float height)
    {
        g.setFont (juce::Font (juce::FontOptions (typeface)));
        g.setFont (height);
    }
}
