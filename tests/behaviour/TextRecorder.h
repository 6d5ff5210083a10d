#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A graphics context that draws nothing and keeps the glyph runs it is asked to draw, so that a
// test can tell which text a paint routine wrote, and where.
class TextRecorder : public juce::LowLevelGraphicsContext
{
public:
    struct Run
    {
        juce::Font font;
        std::vector<uint16_t> glyphs;
        std::vector<juce::Point<float>> positions;
        juce::Point<float> origin;
    };

    std::vector<Run> runs;

    // The runs that paint draws into a fresh recorder.
    template <typename Paint>
    static TextRecorder record (Paint&& paint)
    {
        TextRecorder recorder;
        {
            juce::Graphics g (recorder);
            paint (g);
        }
        return recorder;
    }

    void append (const TextRecorder& more) { runs.insert (runs.end(), more.runs.begin(), more.runs.end()); }

    // True when the recorded glyphs are exactly text laid out in the font it was drawn with.
    bool drewText (const juce::String& text) const;

    // The run whose glyphs include text laid out in the run's own font, or nullptr.
    const Run* runContaining (const juce::String& text) const;

    bool isVectorDevice() const override { return false; }
    void setOrigin (juce::Point<int> o) override { origin += o.toFloat(); }
    void addTransform (const juce::AffineTransform&) override {}
    float getPhysicalPixelScaleFactor() const override { return 1.0f; }
    bool clipToRectangle (const juce::Rectangle<int>&) override { return true; }
    bool clipToRectangleList (const juce::RectangleList<int>&) override { return true; }
    void excludeClipRectangle (const juce::Rectangle<int>&) override {}
    void clipToPath (const juce::Path&, const juce::AffineTransform&) override {}
    void clipToImageAlpha (const juce::Image&, const juce::AffineTransform&) override {}
    bool clipRegionIntersects (const juce::Rectangle<int>&) override { return true; }
    juce::Rectangle<int> getClipBounds() const override { return { -10000, -10000, 20000, 20000 }; }
    bool isClipEmpty() const override { return false; }
    void saveState() override { savedOrigins.push_back (origin); }
    void restoreState() override;
    void beginTransparencyLayer (float) override {}
    void endTransparencyLayer() override {}
    void setFill (const juce::FillType&) override {}
    void setOpacity (float) override {}
    void setInterpolationQuality (juce::Graphics::ResamplingQuality) override {}
    void fillRect (const juce::Rectangle<int>&, bool) override {}
    void fillRect (const juce::Rectangle<float>&) override {}
    void fillRectList (const juce::RectangleList<float>&) override {}
    void fillPath (const juce::Path&, const juce::AffineTransform&) override {}
    void drawImage (const juce::Image&, const juce::AffineTransform&) override {}
    void drawLine (const juce::Line<float>&) override {}
    void setFont (const juce::Font& f) override { font = f; }
    const juce::Font& getFont() override { return font; }
    void drawGlyphs (juce::Span<const uint16_t>, juce::Span<const juce::Point<float>>, const juce::AffineTransform&) override;
    uint64_t getFrameId() const override { return 0; }

private:
    juce::Font font { juce::FontOptions() };
    juce::Point<float> origin;
    std::vector<juce::Point<float>> savedOrigins;
};
