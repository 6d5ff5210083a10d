#pragma once

#include <juce_graphics/juce_graphics.h>

// The curves of the icon knob. Both paths start at the left end of the centre line; mode by mode,
// the main path draws the icon and the second path (the delay icon's shifted wave) lies beneath.
struct IconKnobPaths
{
    juce::Path main;
    juce::Path second;
};

// m is the knob's smaller side, centreLine the icon's centre line (y), sliderPos the proportional
// position. The width icon is circles, not paths: both paths stay without segments for it.
IconKnobPaths makeIconKnobPaths (int knobMode, float m, float centreLine, float sliderPos);

// Stroke width of the icon: m / 50 truncated, so nothing below 50 px, 1 from 50 px, 2 from 100 px.
float iconStrokeWidth (float m);
