#include "ReadoutText.h"

#include <cmath>

namespace readoutText
{
namespace
{
// Truncates toward zero; values an int cannot hold (never produced by the parameters' ranges)
// read as 0 rather than invoking undefined behaviour.
int truncated (double value)
{
    if (! std::isfinite (value) || std::abs (value) >= 2147483647.0)
        return 0;
    return (int) value;
}
} // namespace

juce::String percentOfRange (double value, double minimum, double maximum)
{
    const auto span = (float) maximum - (float) minimum;
    if (! (std::abs (span) > 0.0f))
        return "0";

    return juce::String (truncated ((((float) value - (float) minimum) * 100.0f) / span));
}

juce::String integerPart (double value)
{
    return juce::String (truncated (value));
}

juce::String pan (double value)
{
    const auto v = (float) value;

    if (v > 0.001f)
        return "Pan = " + juce::String (truncated (v * 100.0f)) + "% Right";
    if (v < -0.001f)
        return "Pan = " + juce::String (truncated (-v * 100.0f)) + "% Left";

    // The knob moves in steps of 0.01, so anything this close to the middle is the middle.
    return "Pan = Center";
}

juce::String stereoWidth (double value, double minimum, double maximum)
{
    if (! (value > 0.0) || ! (maximum > minimum))
        return "Stereo Width MONO";

    return "Stereo Width " + juce::String (truncated (juce::jmap (value, minimum, maximum, -100.0, 100.0))) + "%";
}

juce::String buildDate (const char* compilerDate)
{
    auto parts = juce::StringArray::fromTokens (compilerDate, " ", {});
    parts.removeEmptyStrings();
    return parts.joinIntoString (" ");
}

juce::String version()
{
    return "v" + juce::String (JucePlugin_VersionString) + " -BUILT- " + buildDate (__DATE__);
}
} // namespace readoutText
