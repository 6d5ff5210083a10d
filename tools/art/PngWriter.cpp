/*
 * Converts a JUCE image into a tightly packed 8-bit buffer and hands it to libpng's simplified
 * write API. Each pixel takes four bytes for rgba or two for greyAlpha. A row stride of 0 tells
 * libpng that rows follow each other with no padding.
 */
#include "PngWriter.h"

#include <png.h>

#include <vector>

bool writePng (const juce::Image& image, PngChannels channels, const juce::File& file)
{
    const auto width = image.getWidth();
    const auto height = image.getHeight();
    const auto components = channels == PngChannels::rgba ? 4 : 2;
    // For example, a 1024 x 1024 greyAlpha image needs 1024 * 1024 * 2 = 2,097,152 bytes.
    std::vector<png_byte> pixels ((size_t) (width * height * components));
    auto* out = pixels.data();

    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // getPixelColour returns unpremultiplied components, which is the straight alpha the
            // PNG formats expect.
            const auto colour = data.getPixelColour (x, y);

            if (channels == PngChannels::rgba)
            {
                *out++ = colour.getRed();
                *out++ = colour.getGreen();
                *out++ = colour.getBlue();
            }
            else
            {
                *out++ = colour.getRed();
            }

            *out++ = colour.getAlpha();
        }

    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = (png_uint_32) width;
    png.height = (png_uint_32) height;
    png.format = channels == PngChannels::rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GA;

    // The folder is created first, so writing into a new output folder does not fail.
    file.getParentDirectory().createDirectory();
    const auto written = png_image_write_to_file (&png, file.getFullPathName().toRawUTF8(), 0,
                                                  pixels.data(), 0, nullptr);
    // This releases libpng's internal state whether or not the write succeeded; a non-zero result
    // means success.
    png_image_free (&png);
    return written != 0;
}
