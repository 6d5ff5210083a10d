/*
 * Records the glyph runs a paint routine draws and answers text queries against them. It turns a
 * query string into glyph numbers by laying the string out in the relevant font and drawing it
 * into a second recorder. saveState and restoreState keep a stack of origins so each run stores
 * the origin in force when it was drawn.
 */
#include "TextRecorder.h"

#include <algorithm>

void TextRecorder::restoreState()
{
    // A restore with nothing saved leaves the origin unchanged.
    if (! savedOrigins.empty())
    {
        origin = savedOrigins.back();
        savedOrigins.pop_back();
    }
}

void TextRecorder::drawGlyphs (juce::Span<const uint16_t> glyphs, juce::Span<const juce::Point<float>> positions,
                               const juce::AffineTransform&)
{
    // Positions are stored as given, not shifted by origin. The origin is kept beside them in the
    // run.
    runs.push_back ({ font, { glyphs.begin(), glyphs.end() }, { positions.begin(), positions.end() }, origin });
}

namespace
{
// The glyph numbers are private to the arrangement, so text is laid out and drawn to learn them.
std::vector<uint16_t> glyphsOf (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement arrangement;
    arrangement.addLineOfText (font, text, 0.0f, 0.0f);
    TextRecorder reference;
    {
        juce::Graphics g (reference);
        arrangement.draw (g);
    }

    std::vector<uint16_t> glyphs;
    // Joins every run, since the arrangement may split the text into several.
    for (const auto& run : reference.runs)
        glyphs.insert (glyphs.end(), run.glyphs.begin(), run.glyphs.end());

    return glyphs;
}
} // namespace

const TextRecorder::Run* TextRecorder::runContaining (const juce::String& text) const
{
    for (const auto& run : runs)
    {
        // Laid out again for each run because runs may use different fonts, which give different
        // glyph numbers.
        const auto wanted = glyphsOf (run.font, text);

        // Empty text yields no glyphs and never matches, rather than matching every run.
        if (! wanted.empty() && std::search (run.glyphs.begin(), run.glyphs.end(), wanted.begin(), wanted.end()) != run.glyphs.end())
            return &run;
    }

    return nullptr;
}

bool TextRecorder::drewText (const juce::String& text) const
{
    if (runs.empty())
        return false;

    std::vector<uint16_t> drawn;
    for (const auto& run : runs)
        drawn.insert (drawn.end(), run.glyphs.begin(), run.glyphs.end());

    // All runs are compared against text laid out in the first run's font. Exact equality means
    // any text drawn besides the wanted string fails.
    return drawn == glyphsOf (runs.front().font, text);
}
