#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

// The real pointer and the real screen of the display the tests run on: pictures of what is on
// screen (whichever process drew it), pointer moves and button clicks that arrive as genuine
// input events. Needs the XTest extension for clicks.
class ScreenDriver
{
public:
    ScreenDriver();
    ~ScreenDriver();

    bool isAvailable() const;
    juce::Image capture (juce::Rectangle<int> screenArea) const;
    void moveTo (juce::Point<int> screenPosition) const;
    void click() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
