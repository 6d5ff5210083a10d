#pragma once

#include <juce_graphics/juce_graphics.h>

enum class PngChannels
{
    rgba,      // 8-bit colour with alpha
    greyAlpha  // 8-bit grey with alpha: the red channel is taken as the grey level
};

// Writes the image as an 8-bit PNG with straight (not premultiplied) alpha. The encoder's output
// depends on nothing but the pixels, so a regenerated file matches the committed one byte for byte.
bool writePng (const juce::Image& image, PngChannels channels, const juce::File& file);
