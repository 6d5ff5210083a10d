#include "TextRecorder.h"

void TextRecorder::restoreState()
{
    if (! savedOrigins.empty())
    {
        origin = savedOrigins.back();
        savedOrigins.pop_back();
    }
}

void TextRecorder::drawGlyphs (juce::Span<const uint16_t> glyphs, juce::Span<const juce::Point<float>> positions,
                               const juce::AffineTransform&)
{
    runs.push_back ({ font, { glyphs.begin(), glyphs.end() }, { positions.begin(), positions.end() }, origin });
}

bool TextRecorder::drewText (const juce::String& text) const
{
    if (runs.empty())
        return false;

    std::vector<uint16_t> drawn;
    for (const auto& run : runs)
        drawn.insert (drawn.end(), run.glyphs.begin(), run.glyphs.end());

    // The glyph numbers are private to the arrangement, so the expected text is drawn too.
    juce::GlyphArrangement expected;
    expected.addLineOfText (runs.front().font, text, 0.0f, 0.0f);
    TextRecorder reference;
    {
        juce::Graphics g (reference);
        expected.draw (g);
    }

    std::vector<uint16_t> wanted;
    for (const auto& run : reference.runs)
        wanted.insert (wanted.end(), run.glyphs.begin(), run.glyphs.end());

    return drawn == wanted;
}
