/*
 * Paints the level bar from levelDb. The decibel range maps linearly onto the component's height,
 * and the bar is clamped only at the top, with the space above it veiled in grey. Its colour
 * samples a green-to-red gradient at the previous paint's height proportion.
 */
#include "meters.h"

#include <algorithm>

namespace
{
constexpr float floorDb = -60.0f;
constexpr float rangeDb = 66.0f; // -60 dB up to +6 dB

juce::Colour levelColour (float proportion)
{
    // Only sampled by position: the gradient's geometry plays no part.
    juce::ColourGradient gradient (juce::Colour (0xff008000), 0.0f, 0.0f,
                                   juce::Colour (0xffff0000), 0.0f, 1.0f, false);
    gradient.addColour (0.6, juce::Colour (0xff90ee90));
    gradient.addColour (0.7, juce::Colour (0xffadff2f));

    return gradient.getColourAtPosition ((double) proportion);
}
} // namespace

meters::meters() = default;
meters::~meters() = default;

void meters::paint (juce::Graphics& g)
{
    const auto h = (float) getHeight();
    const auto w = (float) getWidth();

    // This colour is picked before barHeight is updated below.
    const auto colour = useGradient ? levelColour (barHeight / h) : barColour;

    // For example, with h 132, -30 dB gives 132 × 30 / 66 = 60 pixels.
    barHeight = h * (levelDb - floorDb) / rangeDb; // levelDb + 60, exactly
    const auto c = std::min (h, barHeight);

    g.setColour (colour);
    g.fillRect (juce::Rectangle<float> (0.0f, h - c, w, c));

    g.setColour (juce::Colour (0xff808080).withAlpha (0.2f));
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h - c));
}
