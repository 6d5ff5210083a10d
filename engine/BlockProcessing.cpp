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

// The four sums of squares behind the meters, in one pass over the output: each is the same
// running sum, in the same order, that getRMSLevel and a temporary mid/side buffer would form.
// A missing right channel counts as silence.
struct OutputLevels
{
    float left = 0.0f, right = 0.0f, mid = 0.0f, side = 0.0f;
};

OutputLevels outputLevels (const float* left, const float* right, int numSamples) noexcept
{
    if (numSamples <= 0 || left == nullptr)
        return {};

    double leftSum = 0.0, rightSum = 0.0, midSum = 0.0, sideSum = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto l = left[i];
        const auto r = right != nullptr ? right[i] : 0.0f;
        leftSum += l * l;
        rightSum += r * r;
        const auto mid = (l + r) * 0.5f;
        const auto side = (l - r) * 0.5f;
        midSum += mid * mid;
        sideSum += side * side;
    }

    const auto rms = [numSamples] (double sum) { return static_cast<float> (std::sqrt (sum / numSamples)); };
    return { rms (leftSum), right != nullptr ? rms (rightSum) : 0.0f, rms (midSum), rms (sideSum) };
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
        const ChainBlockValues values { inGain, outGain, mix, width, blockMidGain, blockSideGain, midSatType, midSatAmount,
                                        sideSatType, sideSatAmount, passThroughOff, midSideMode };

        processChainBlock (buffer.getWritePointer (0), numChannels > 1 ? buffer.getWritePointer (1) : nullptr, numSamples,
                           values, ChainChannel<Filter> { delayLineLeft, filterLeft }, ChainChannel<Filter> { delayLineRight, filterRight });

        // Channels beyond a pair (no supported layout has them) only take the two gains.
        for (int ch = 2; ch < numChannels; ++ch)
        {
            juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), inGain, numSamples);
            juce::FloatVectorOperations::multiply (buffer.getWritePointer (ch), outGain, numSamples);
        }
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

    // Rendered in chunks no longer than the prepared block, into storage made by prepareToPlay.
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

    const auto levels = outputLevels (numChannels > 0 ? buffer.getReadPointer (0) : nullptr,
                                      numChannels > 1 ? buffer.getReadPointer (1) : nullptr, numSamples);
    updateMeter (levelLeftDb, toDb (levels.left), numSamples);
    updateMeter (levelRightDb, toDb (levels.right), numSamples);
    updateMeter (levelMidDb, toDb (levels.mid), numSamples);
    updateMeter (levelSideDb, toDb (levels.side), numSamples);

    meterLevels[meterLeft].store (levelLeftDb.getCurrentValue());
    meterLevels[meterRight].store (levelRightDb.getCurrentValue());
    meterLevels[meterMid].store (levelMidDb.getCurrentValue());
    meterLevels[meterSide].store (levelSideDb.getCurrentValue());
}
