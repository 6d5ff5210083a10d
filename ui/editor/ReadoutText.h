#pragma once

#include <juce_core/juce_core.h>

// The number formats of the editor's hover read-outs. Each mirrors the arithmetic the read-outs
// have always used (single precision where noted, truncation toward zero), because users compare
// the read-outs with values they wrote down from earlier sessions.
namespace readoutText
{
// Percent of the range: ((v - min) * 100) / (max - min) in single precision, truncated. 1 in 0..2
// gives "50". An empty range gives "0".
juce::String percentOfRange (double value, double minimum, double maximum);

// The value truncated toward zero: 1200.7 gives "1200", -3.5 gives "-3".
juce::String integerPart (double value);

// "Pan = Center", "Pan = 25% Right", "Pan = 29% Left" (single precision, truncated).
juce::String pan (double value);

// "Stereo Width MONO" at 0 or below; otherwise the value mapped from its range onto -100..100 and
// truncated, with "%": the middle of the range reads "Stereo Width 0%".
juce::String stereoWidth (double value, double minimum, double maximum);

// A compiler date ("Apr 18 2025", or "Apr  8 2025" for single-digit days) as
// month, day and year separated by single spaces.
juce::String buildDate (const char* compilerDate);

// "v1.0 -BUILT- " followed by the date this file was compiled.
juce::String version();
} // namespace readoutText
