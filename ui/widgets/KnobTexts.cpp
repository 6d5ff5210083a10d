#include "KnobTexts.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace KnobTexts
{
    juce::String positionPercent (float sliderPos)
    {
        return juce::String ((int) ((double) sliderPos * 100.0)) + "%";
    }

    juce::String delayValue (double milliseconds)
    {
        if (milliseconds > 0.0 && milliseconds < 10.0)
            return juce::String ((int) (1000.0 / milliseconds)) + " hz";

        return juce::String (milliseconds) + " ms";
    }

    juce::String delayNoteName (double milliseconds)
    {
        if (! (milliseconds > 0.0 && milliseconds <= 30.0))
            return {};

        // The note of the whole-hertz frequency that the value text shows, rounded half up.
        const auto hertz = (int) (1000.0 / milliseconds);
        const auto note = (int) (std::log2 ((double) hertz / 440.0) * 12.0 + 69.0 + 0.5);
        return juce::MidiMessage::getMidiNoteName (note, true, true, 4);
    }

    juce::String widthValue (double value, double minimum, double maximum)
    {
        if (! (value > 0.0))
            return "Mono";

        // An empty range has no proportion; converting its infinity to an int would be undefined.
        if (! (maximum > minimum))
            return "0 %";

        return juce::String ((int) ((value - minimum) * 200.0 / (maximum - minimum) - 100.0)) + " %";
    }
}
