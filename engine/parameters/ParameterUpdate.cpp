#include "PluginProcessor.h"

namespace
{
// JUCE's VST3 wrapper hands a host's values on unchecked, so a parameter can hold a non-number
// for a while. It never enters the snapshot: the previous block's value stands in (the default
// before the first block), so one bad value cannot poison the filters, smoothers or delay rings.
float finiteOr (const std::atomic<float>* value, float previous) noexcept
{
    const auto v = value->load();
    return std::isfinite (v) ? v : previous;
}

int truncatedOr (const std::atomic<float>* value, int previous) noexcept
{
    return static_cast<int> (finiteOr (value, static_cast<float> (previous)));
}

using ArrayCoefficients = juce::dsp::IIR::ArrayCoefficients<float>;

std::array<float, 6> designFilter (int type, double sampleRate, float frequency, float q) noexcept
{
    // The frequency ranges reach 20 kHz, at or past half of the lower sample rates; the designs
    // are only stable below that, so the frequency stops just short of it.
    const auto f = juce::jmin (frequency, static_cast<float> (sampleRate * 0.499));

    switch (type)
    {
        case 0:  return ArrayCoefficients::makeAllPass (sampleRate, f, q);
        case 1:  return ArrayCoefficients::makeLowPass (sampleRate, f, q);
        case 2:  return ArrayCoefficients::makeHighPass (sampleRate, f, q);
        case 3:  return ArrayCoefficients::makeBandPass (sampleRate, f, q);
        default: return ArrayCoefficients::makeNotch (sampleRate, f, q);
    }
}

} // namespace

void Dorvaktemp24AudioProcessor::readSnapshot() noexcept
{
    const auto& p = parameterHandles;

    filterType = truncatedOr (p.filterType, filterType);
    leftAllPassHz = finiteOr (p.leftAllPass, leftAllPassHz);
    rightAllPassHz = finiteOr (p.rightAllPass, rightAllPassHz);
    leftQ = finiteOr (p.leftQ, leftQ);
    rightQ = finiteOr (p.rightQ, rightQ);
    widthValue = finiteOr (p.width, widthValue);
    delayLeftMs = finiteOr (p.delayLeft, delayLeftMs);
    delayRightMs = finiteOr (p.delayRight, delayRightMs);
    delayMixValue = finiteOr (p.delayMix, delayMixValue);
    sideSatAmount = finiteOr (p.sideSatAmount, sideSatAmount);
    midSatAmount = finiteOr (p.midSatAmount, midSatAmount);
    panValue = finiteOr (p.pan, panValue);
    midSatType = truncatedOr (p.midSatType, midSatType);
    sideSatType = truncatedOr (p.sideSatType, sideSatType);
    feedbackValue = finiteOr (p.feedback, feedbackValue);
    inputGain = finiteOr (p.inputGain, inputGain);
    outputGain = finiteOr (p.outputGain, outputGain);
    midGain = finiteOr (p.midGain, midGain);
    sideGain = finiteOr (p.sideGain, sideGain);
    linkFilter = truncatedOr (p.linkFilter, linkFilter);
    linkDelay = truncatedOr (p.linkDelay, linkDelay);
    leftLowPassHz = finiteOr (p.leftLowPass, leftLowPassHz);
    rightLowPassHz = finiteOr (p.rightLowPass, rightLowPassHz);
    leftHighPassHz = finiteOr (p.leftHighPass, leftHighPassHz);
    rightHighPassHz = finiteOr (p.rightHighPass, rightHighPassHz);
    leftBandPassHz = finiteOr (p.leftBandPass, leftBandPassHz);
    rightBandPassHz = finiteOr (p.rightBandPass, rightBandPassHz);
    leftNotchHz = finiteOr (p.leftNotch, leftNotchHz);
    rightNotchHz = finiteOr (p.rightNotch, rightNotchHz);

    dspActive = truncatedOr (p.dspButton, dspActive ? 0 : 1) != 1;
    passThroughOff = truncatedOr (p.passThrough, passThroughOff ? 0 : 1) != 1;
    midSideMode = truncatedOr (p.midSide, midSideMode ? 1 : 0) == 1;
}

void Dorvaktemp24AudioProcessor::updateParameters() noexcept
{
    linkWriteBack.beginBlock();
    readSnapshot();

    // Converted with the rate the previous block saw (0 before the first block).
    const auto rate = static_cast<float> (blockSampleRate);
    const auto delayLeftSamples = (delayLeftMs / 1000.0f) * rate;
    const auto delayRightSamples = (delayRightMs / 1000.0f) * rate;

    leftAllPassSmoother.setTargetValue (leftAllPassHz);
    rightAllPassSmoother.setTargetValue (rightAllPassHz);
    leftLowPassSmoother.setTargetValue (leftLowPassHz);
    rightLowPassSmoother.setTargetValue (rightLowPassHz);
    leftHighPassSmoother.setTargetValue (leftHighPassHz);
    rightHighPassSmoother.setTargetValue (rightHighPassHz);
    leftBandPassSmoother.setTargetValue (leftBandPassHz);
    rightBandPassSmoother.setTargetValue (rightBandPassHz);
    leftNotchSmoother.setTargetValue (leftNotchHz);
    rightNotchSmoother.setTargetValue (rightNotchHz);
    delayLeftSmoother.setTargetValue (delayLeftSamples);
    delayRightSmoother.setTargetValue (delayRightSamples);
    widthSmoother.setTargetValue (widthValue);
    inputGainSmoother.setTargetValue (inputGain);
    outputGainSmoother.setTargetValue (outputGain);
    feedbackSmoother.setTargetValue (feedbackValue);
    panSmoother.setTargetValue (panValue);
    delayMixSmoother.setTargetValue (delayMixValue);
    midGainSmoother.setTargetValue (midGain);
    sideGainSmoother.setTargetValue (sideGain);

    // Every filter frequency glides one step per block, whichever type is in force, so a type
    // switch starts from where that type's frequency has been gliding all along.
    leftAllPassNow = leftAllPassSmoother.getNextValue();
    rightAllPassNow = rightAllPassSmoother.getNextValue();
    const std::array<float, 5> leftHz { leftAllPassNow, leftLowPassSmoother.getNextValue(), leftHighPassSmoother.getNextValue(),
                                        leftBandPassSmoother.getNextValue(), leftNotchSmoother.getNextValue() };
    const std::array<float, 5> rightHz { rightAllPassNow, rightLowPassSmoother.getNextValue(), rightHighPassSmoother.getNextValue(),
                                         rightBandPassSmoother.getNextValue(), rightNotchSmoother.getNextValue() };

    if (filterType >= 0 && filterType <= 4 && currentSampleRate > 0.0)
    {
        const auto type = static_cast<size_t> (filterType);
        installDesign (filterLeft, leftDesign, { filterType, currentSampleRate, leftHz[type], leftQ });
        installDesign (filterRight, rightDesign, { filterType, currentSampleRate, rightHz[type], rightQ });
    }

    if (filterType != previousFilterType)
    {
        filterLeft.reset();
        filterRight.reset();
        previousFilterType = filterType;
    }

    // The right channel follows the left from the next block on: this block's right targets were
    // taken above, before the write-back below moves the right parameters.
    if (linkFilter == 1)
    {
        rightAllPassHz = leftAllPassHz;
        rightLowPassHz = leftLowPassHz;
        rightHighPassHz = leftHighPassHz;
        rightBandPassHz = leftBandPassHz;
        rightNotchHz = leftNotchHz;
        rightQ = leftQ;
    }

    if (linkDelay == 1)
        delayRightMs = delayLeftMs;

    linkWriteBack.apply (linkFilter == 1, linkDelay == 1);
}

void Dorvaktemp24AudioProcessor::installDesign (Filter& filter, FilterDesign& installed, const FilterDesign& wanted) noexcept
{
    if (wanted == installed)
        return;

    // The design fills the filter's existing coefficient storage (normalised by a0 on the way in):
    // no allocation.
    *filter.coefficients = designFilter (wanted.type, wanted.sampleRate, wanted.frequency, wanted.q);
    installed = wanted;
}
