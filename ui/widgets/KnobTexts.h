#pragma once

#include <juce_core/juce_core.h>

// The texts that the knob looks draw, kept apart from the drawing so they can be checked exactly.
namespace KnobTexts
{
    // A proportional position as a whole percentage, truncated: 0.29f reads "28%".
    juce::String positionPercent (float sliderPos);

    // A delay knob's value: below 10 ms (and above 0) as the frequency of its period in whole
    // hertz ("400 hz"), else the milliseconds ("30.01 ms").
    juce::String delayValue (double milliseconds);

    // The note nearest to the frequency shown for delays up to 30 ms ("G4"); empty when there is
    // none (no delay, a longer one, or a note above MIDI 127).
    juce::String delayNoteName (double milliseconds);

    // A width knob's value mapped from its range onto -100..100 ("-50 %"), or "Mono" at 0.
    juce::String widthValue (double value, double minimum, double maximum);
}
