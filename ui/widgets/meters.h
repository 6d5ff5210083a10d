#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A vertical level bar rising from the bottom over -60..+6 dB, coloured by its height from green
// to red, with the part above it veiled in translucent grey. It measures nothing: its owner
// writes levelDb and asks for a repaint.
class meters : public juce::Component
{
public:
    meters();
    ~meters() override;

    void paint (juce::Graphics& g) override;

    // Bar height in pixels from the last paint, unclamped (negative below -60 dB, taller than the
    // meter above +6 dB). The next paint takes its colour from it, so the colour trails the
    // height by one paint.
    float barHeight = 0.0f;

    bool useGradient = true;                          // else the bar is drawn in barColour
    float levelDb = -60.0f;                           // written by the owner
    juce::Colour barColour { juce::Colours::white };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (meters)
};
