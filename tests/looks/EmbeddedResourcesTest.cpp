/*
 * Loads each embedded font and image from the binary resources and checks what they decode to.
 * Every font must yield a typeface of the expected family with a real glyph for each printable
 * ASCII character. Every image must decode square at its stated size, with its PNG colour type and
 * with white artwork on transparent. Two further tests probe chosen pixels: the background's
 * painted bounds must form a wide title centred near the top, and the save floppy must differ from
 * the load floppy where its arrow lies.
 */
#include "ImageProbes.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <optional>

namespace
{
// Preset names are typed by users, so every face carries the whole printable ASCII set: nothing
// falls back to a face of the system.
TEST (EmbeddedResources, FontsMakeTypefacesOfTheirFacesWithEveryPrintableAsciiCharacter)
{
    // size is the resource's byte count, cast to size_t for the typeface call; family is the name
    // the loaded face reports.
    struct Case { const char* data; int size; const char* family; };
    const Case cases[] = {
        { BinaryData::BAHNSCHRIFT_TTF,      BinaryData::BAHNSCHRIFT_TTFSize,      "Quelvane DIN" },
        { BinaryData::DSDIGIB_TTF,          BinaryData::DSDIGIB_TTFSize,          "Quelvane Segment" },
        { BinaryData::PixelOperator_ttf,    BinaryData::PixelOperator_ttfSize,    "ProggyTinyTT" },
        { BinaryData::QuinquefiveALoRM_ttf, BinaryData::QuinquefiveALoRM_ttfSize, "Atari" },
    };

    for (const auto& c : cases)
    {
        const auto typeface = juce::Typeface::createSystemTypefaceFor (c.data, (size_t) c.size);
        ASSERT_NE (typeface, nullptr) << c.family;
        EXPECT_EQ (typeface->getName(), c.family);

        // 0x20 to 0x7E run from space to tilde, the 95 printable characters; glyph 0 is a font's
        // missing-glyph slot, so an empty optional or a 0 both fail.
        for (juce::juce_wchar character = 0x20; character < 0x7F; ++character)
        {
            const auto glyph = typeface->getNominalGlyphForCodepoint (character);
            EXPECT_TRUE (glyph.has_value() && *glyph != 0) << c.family << " lacks '" << (char) character << "'";
        }
    }
}

// The PNG header's colour type: 6 is RGBA, 4 grey with alpha.
int pngColourType (const char* data)
{
    // Read from the raw bytes, not the decoded image: a PNG opens with an 8-byte signature and
    // then the IHDR chunk, whose length, type, width, height and bit depth fill bytes 8 to 24, so
    // byte 25 is the colour type.
    return (unsigned char) data[25];
}

// Fully opaque pixels, of any colour or of the one given.
int opaquePixels (const juce::Image& image, std::optional<juce::Colour> only = {})
{
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            // Only alpha 255 counts, so partly transparent edge pixels stay out of both counts and
            // antialiased edges of any colour cannot fail the white check below.
            if (pixel.getAlpha() == 255 && (! only.has_value() || pixel == *only))
                ++count;
        }

    return count;
}

TEST (EmbeddedResources, ImagesDecodeAtTheirSizesAndFormats)
{
    struct Case { const char* data; int size; int pixels; int colourType; };
    const Case cases[] = {
        { BinaryData::vscope_skin_png,      BinaryData::vscope_skin_pngSize,      1600, 6 },
        { BinaryData::Dorvak_Logo_C100_png, BinaryData::Dorvak_Logo_C100_pngSize, 100,  6 },
        { BinaryData::refresh348128_png,    BinaryData::refresh348128_pngSize,    128,  6 },
        { BinaryData::floppy_up_png,        BinaryData::floppy_up_pngSize,        1024, 4 },
        { BinaryData::floppy_down_png,      BinaryData::floppy_down_pngSize,      1024, 4 },
    };

    for (const auto& c : cases)
    {
        const auto image = juce::ImageFileFormat::loadFrom (c.data, (size_t) c.size);
        ASSERT_TRUE (image.isValid()) << c.pixels;
        EXPECT_EQ (image.getWidth(), c.pixels);
        EXPECT_EQ (image.getHeight(), c.pixels);
        EXPECT_EQ (pngColourType (c.data), c.colourType) << c.pixels;

        // White artwork on transparent: the corners are clear and what is drawn is white.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << c.pixels;
        EXPECT_EQ (image.getPixelAt (c.pixels - 1, c.pixels - 1).getAlpha(), 0) << c.pixels;
        // Equal counts mean no opaque pixel has any colour but white.
        EXPECT_EQ (opaquePixels (image, juce::Colours::white), opaquePixels (image)) << c.pixels;
        EXPECT_GT (opaquePixels (image), 0) << c.pixels;
    }
}

TEST (EmbeddedResources, BackgroundCarriesOnlyTheTitleNearTheTop)
{
    const auto image = juce::ImageFileFormat::loadFrom (BinaryData::vscope_skin_png, BinaryData::vscope_skin_pngSize);
    const auto title = paintedBounds (image);
    EXPECT_LT (title.getBottom(), 250);
    // The skin is 1600 px square, so a centre near x 800 means the title is centred across it.
    EXPECT_NEAR ((float) title.getCentreX(), 800.0f, 2.0f);
    EXPECT_GT (title.getWidth(), 600);
}

TEST (EmbeddedResources, SaveFloppyDiffersFromLoadByItsArrow)
{
    const auto load = juce::ImageFileFormat::loadFrom (BinaryData::floppy_up_png, BinaryData::floppy_up_pngSize);
    const auto save = juce::ImageFileFormat::loadFrom (BinaryData::floppy_down_png, BinaryData::floppy_down_pngSize);

    // The arrow fills the middle of the label, which Load leaves clear; it points down.
    EXPECT_EQ (load.getPixelAt (512, 700).getAlpha(), 0);
    // Both y 700 and y 790 are opaque on the centre column x 512, so the arrow runs down the
    // middle; the point (420, 600) beside it stays clear.
    EXPECT_EQ (save.getPixelAt (512, 700).getAlpha(), 255);
    EXPECT_EQ (save.getPixelAt (512, 790).getAlpha(), 255);
    EXPECT_EQ (save.getPixelAt (420, 600).getAlpha(), 0);
}
}
