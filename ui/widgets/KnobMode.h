#pragma once

// What the icon-knob look draws on a dorvakSlider, stored in its knobMode. Any other value draws
// no icon and the position percentage.
enum KnobMode : int
{
    sineKnob = 1,       // a sine whose frequency rises with the position
    saturationKnob,     // one sine period driven through tanh
    lowPassKnob,        // high on the left, low on the right, soft edge moving right
    highPassKnob,       // the mirror image
    widthKnob,          // circles spreading sideways
    delayKnob,          // two sines, the second shifted in phase
    bandPassKnob,       // a Gaussian peak moving right
    notchKnob,          // a Gaussian dip moving right
    allPassKnob         // a flat line with one phase jump moving right
};
