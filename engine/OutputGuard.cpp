#include "PluginProcessor.h"

#include <bit>
#include <cstdint>

namespace
{
// One branch-free pass over the output: the largest exponent field is all ones only if some
// sample is an infinity or a NaN. Integer maxima vectorise where a float test would not.
bool holdsNonFinite (const juce::AudioBuffer<float>& buffer) noexcept
{
    constexpr std::uint32_t exponentBits = 0x7f800000u;
    std::uint32_t largest = 0;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        const auto* data = buffer.getReadPointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            largest = std::max (largest, std::bit_cast<std::uint32_t> (data[i]) & exponentBits);
        }
    }

    return largest == exponentBits;
}
} // namespace

// Finite input near the float maximum can still overflow inside the chain (gains, filters,
// feedback), and the infinity or NaN would then live on in the filter states and delay rings.
// Such a block leaves as silence with the chain's memory cleared, so the next block sounds again;
// nothing non-finite reaches the host, the scope or the meters.
void Dorvaktemp24AudioProcessor::discardNonFiniteOutput (juce::AudioBuffer<float>& buffer) noexcept
{
    if (! holdsNonFinite (buffer))
        return;

    buffer.clear();
    filterLeft.reset();
    filterRight.reset();
    delayLineLeft.clear();
    delayLineRight.clear();
}
