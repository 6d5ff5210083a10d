#pragma once

#include <juce_graphics/juce_graphics.h>

// Small measurements on rendered images, in pixel units (pixel (x, y) spans x..x+1, y..y+1).

// The smallest rectangle holding every pixel whose alpha is at least minAlpha; empty if none.
inline juce::Rectangle<int> paintedBounds (const juce::Image& image, int minAlpha = 1)
{
    juce::Rectangle<int> bounds;
    bool any = false;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() >= minAlpha)
            {
                const juce::Rectangle<int> pixel (x, y, 1, 1);
                bounds = any ? bounds.getUnion (pixel) : pixel;
                any = true;
            }

    return bounds;
}

// The alpha-weighted centre of everything drawn: for a symmetric blob, its centre.
inline juce::Point<float> alphaCentroid (const juce::Image& image)
{
    double sum = 0.0, sx = 0.0, sy = 0.0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto a = (double) image.getPixelAt (x, y).getAlpha();
            sum += a;
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
        }

    return sum > 0.0 ? juce::Point<float> ((float) (sx / sum), (float) (sy / sum)) : juce::Point<float>();
}

inline bool isBlank (const juce::Image& image)
{
    return paintedBounds (image).isEmpty();
}

// The image laid over an opaque background, for renders meant for a person.
inline juce::Image onBackground (const juce::Image& image, juce::Colour background)
{
    juce::Image result (juce::Image::ARGB, image.getWidth(), image.getHeight(), false, juce::SoftwareImageType());
    juce::Graphics g (result);
    g.fillAll (background);
    g.drawImageAt (image, 0, 0);
    return result;
}
