#include "PluginProcessor.h"

#include "ImagingChain.h"

namespace
{
float toDb (float rms) noexcept
{
    // Squares of finite samples near the float maximum overflow the sums; such a level reads as
    // the loudest one a float can hold rather than as no number.
    if (! std::isfinite (rms))
        rms = std::numeric_limits<float>::max();

    return juce::Decibels::gainToDecibels (rms, -100.0f);
}

// Mid and side levels straight from the output channels: the same sums getRMSLevel forms, without
// a temporary buffer. A missing right channel counts as silence.
std::pair<float, float> midSideRms (const float* left, const float* right, int numSamples) noexcept
{
    if (numSamples <= 0)
        return { 0.0f, 0.0f };

    double midSum = 0.0, sideSum = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto l = left[i];
        const auto r = right != nullptr ? right[i] : 0.0f;
        const auto mid = (l + r) * 0.5f;
        const auto side = (l - r) * 0.5f;
        midSum += mid * mid;
        sideSum += side * side;
    }

    return { static_cast<float> (std::sqrt (midSum / numSamples)), static_cast<float> (std::sqrt (sideSum / numSamples)) };
}

// A rise shows at once; a fall glides down over the meter's 0.6 s, counted in blocks.
void updateMeter (juce::SmoothedValue<float>& meter, float levelDb, int numSamples) noexcept
{
    meter.skip (numSamples);

    if (meter.getCurrentValue() > levelDb)
        meter.setTargetValue (levelDb);
    else
        meter.setCurrentAndTargetValue (levelDb);
}

// A non-finite sample from the host would otherwise live on in the delay rings and filter states.
void replaceNonFinite (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        auto* data = buffer.getWritePointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            data[i] = std::isfinite (data[i]) ? data[i] : 0.0f;
    }
}
} // namespace

void Dorvaktemp24AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto totalInputChannels = getTotalNumInputChannels();
    const auto totalOutputChannels = getTotalNumOutputChannels();
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();

    updateParameters();
    blockSampleRate = getSampleRate();

    renderLogo (numSamples, numChannels >= 2);

    const auto delayLeft = delayLeftSmoother.getNextValue();
    const auto delayRight = delayRightSmoother.getNextValue();
    const auto width = widthSmoother.getNextValue();
    const auto mix = delayMixSmoother.getNextValue();
    const auto inGain = inputGainSmoother.getNextValue();
    const auto outGain = outputGainSmoother.getNextValue();
    const auto feedback = feedbackSmoother.getNextValue();
    const auto pan = panSmoother.getNextValue();
    const auto blockMidGain = midGainSmoother.getNextValue();
    const auto blockSideGain = sideGainSmoother.getNextValue();

    for (auto ch = totalInputChannels; ch < totalOutputChannels; ++ch)
        if (ch < numChannels)
            buffer.clear (ch, 0, numSamples);

    replaceNonFinite (buffer);

    delayLineLeft.targetDelay = delayLeft;
    delayLineRight.targetDelay = delayRight;
    delayLineLeft.feedbackGain = juce::jlimit (0.0f, 0.98f, feedback);
    delayLineRight.feedbackGain = juce::jlimit (0.0f, 0.98f, feedback);

    if (dspActive && numChannels > 0)
    {
        const ChainBlockValues values { mix, width, blockMidGain, blockSideGain, midSatType, midSatAmount,
                                        sideSatType, sideSatAmount, passThroughOff, midSideMode };

        for (int ch = 0; ch < numChannels; ++ch)
            juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), inGain, numSamples);

        auto* left = buffer.getWritePointer (0);
        auto* right = numChannels > 1 ? buffer.getWritePointer (1) : nullptr;

        for (int i = 0; i < numSamples; ++i)
        {
            // A single channel runs as both left and right and keeps the left result.
            auto l = left[i];
            auto r = right != nullptr ? right[i] : l;
            processChainSample (l, r, values, delayLineLeft, filterLeft, delayLineRight, filterRight);
            left[i] = l;
            if (right != nullptr)
                right[i] = r;
        }

        for (int ch = 0; ch < numChannels; ++ch)
            juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), outGain, numSamples);
    }

    panner.setRule (juce::dsp::PannerRule::balanced);
    panner.setPan (juce::jlimit (-1.0f, 1.0f, pan));
    juce::dsp::AudioBlock<float> block (buffer);
    if (numSamples > 0) // the framework's panner asserts on an empty block
        panner.process (juce::dsp::ProcessContextReplacing<float> (block));
    discardNonFiniteOutput (buffer);

    if (numChannels >= 2)
    {
        const auto* left = buffer.getReadPointer (0);
        const auto* right = buffer.getReadPointer (1);
        scopeFeed.withSink ([&] (ScopeSink& sink)
        {
            for (int i = 0; i < numSamples; ++i)
                sink.pushScopeSample (left[i], right[i]);
        });
    }

    updateMeters (buffer);
}

void Dorvaktemp24AudioProcessor::renderLogo (int numSamples, bool feedScope) noexcept
{
    if (! logoPlayer.isPlaying() || logoScratch.getNumSamples() == 0)
        return;

    // Rendered in pieces no longer than the prepared block, into storage made by prepareToPlay.
    for (int start = 0; start < numSamples;)
    {
        const auto length = juce::jmin (numSamples - start, logoScratch.getNumSamples());
        logoPlayer.getNextAudioBlock (juce::AudioSourceChannelInfo (&logoScratch, 0, length));

        if (feedScope)
        {
            const auto* left = logoScratch.getReadPointer (0);
            const auto* right = logoScratch.getReadPointer (1);
            scopeFeed.withSink ([&] (ScopeSink& sink)
            {
                for (int i = 0; i < length; ++i)
                    sink.pushScopeSample (left[i], right[i]);
            });
        }

        start += length;
    }
}

void Dorvaktemp24AudioProcessor::updateMeters (const juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();

    updateMeter (levelLeftDb, toDb (buffer.getRMSLevel (0, 0, numSamples)), numSamples);
    updateMeter (levelRightDb, toDb (numChannels > 1 ? buffer.getRMSLevel (1, 0, numSamples) : 0.0f), numSamples);

    if (numChannels > 0)
    {
        const auto [mid, side] = midSideRms (buffer.getReadPointer (0), numChannels > 1 ? buffer.getReadPointer (1) : nullptr, numSamples);
        updateMeter (levelMidDb, toDb (mid), numSamples);
        updateMeter (levelSideDb, toDb (side), numSamples);
    }
    else
    {
        updateMeter (levelMidDb, -100.0f, numSamples);
        updateMeter (levelSideDb, -100.0f, numSamples);
    }

    meterLevels[meterLeft].store (levelLeftDb.getCurrentValue());
    meterLevels[meterRight].store (levelRightDb.getCurrentValue());
    meterLevels[meterMid].store (levelMidDb.getCurrentValue());
    meterLevels[meterSide].store (levelSideDb.getCurrentValue());
}
