#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's images, drawn white on transparent: only their alpha carries the artwork, since
// the editor and the image buttons tint them with their own colours.
namespace Artwork
{
    juce::Image background();   // 1600 x 1600: the title lettering near the top
    juce::Image logo();         // 100 x 100: the maker's letter mark in a circle
    juce::Image reset();        // 128 x 128: two circular arrows
    juce::Image floppy (bool withDownwardArrow);   // 1024 x 1024: Load, or Save with the arrow
}
