#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Paints a component headlessly (software renderer, no window) into a transparent image of its
// own size. Bounds are set to (0, 0, width, height) first.
juce::Image renderComponent (juce::Component& component, int width, int height);

// Writes an image as a PNG to $QUELVANE_RENDER_DIR/relativePath so that a person can look at what
// a test drew; folders are created as needed. Does nothing when the variable is unset.
void saveRender (const juce::Image& image, const juce::String& relativePath);
