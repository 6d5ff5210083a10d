/*
 * Turns the parameter values into the state processBlock works with, once per block.
 * updateParameters copies each atomic parameter into a member, sets every smoother's target, moves
 * the filter frequencies one step and installs new biquad coefficients only when the wanted design
 * differs from the installed one. When a link switch is on, the right side takes the left's
 * values, and these are written back to the parameters through setValueNotifyingHost so a host
 * sees them. Delay times become samples using the rate stored by the previous processBlock.
 */
#include "PluginProcessor.h"

namespace
{
// Integer parameters arrive as floats; a host could still send a non-number, which must not
// reach an integer conversion.
int truncated (const std::atomic<float>* value) noexcept
{
    const auto v = value->load();
    return std::isfinite (v) ? static_cast<int> (v) : 0;
}

using ArrayCoefficients = juce::dsp::IIR::ArrayCoefficients<float>;

std::array<float, 6> designFilter (int type, double sampleRate, float frequency, float q) noexcept
{
    // The frequency ranges reach 20 kHz, at or past half of the lower sample rates; the designs
    // are only stable below that, so the frequency stops just short of it.
    const auto f = juce::jmin (frequency, static_cast<float> (sampleRate * 0.499));

    // Type 4 and any value above it take the notch design.
    switch (type)
    {
        case 0:  return ArrayCoefficients::makeAllPass (sampleRate, f, q);
        case 1:  return ArrayCoefficients::makeLowPass (sampleRate, f, q);
        case 2:  return ArrayCoefficients::makeHighPass (sampleRate, f, q);
        case 3:  return ArrayCoefficients::makeBandPass (sampleRate, f, q);
        default: return ArrayCoefficients::makeNotch (sampleRate, f, q);
    }
}

float normalisedFor (const juce::RangedAudioParameter& parameter, float value) noexcept
{
    const auto& range = parameter.getNormalisableRange();
    // Snapping first keeps the value inside this parameter's own range and interval before it is
    // normalised.
    return range.convertTo0to1 (range.snapToLegalValue (value));
}
} // namespace

void Dorvaktemp24AudioProcessor::updateParameters() noexcept
{
    const auto& p = parameterHandles;

    // The block works from these copies, not from values a host may change while the block runs.
    filterType = truncated (p.filterType);
    leftAllPassHz = p.leftAllPass->load();
    rightAllPassHz = p.rightAllPass->load();
    leftQ = p.leftQ->load();
    rightQ = p.rightQ->load();
    widthValue = p.width->load();
    delayLeftMs = p.delayLeft->load();
    delayRightMs = p.delayRight->load();
    delayMixValue = p.delayMix->load();
    sideSatAmount = p.sideSatAmount->load();
    midSatAmount = p.midSatAmount->load();
    panValue = p.pan->load();
    midSatType = truncated (p.midSatType);
    sideSatType = truncated (p.sideSatType);
    feedbackValue = p.feedback->load();
    inputGain = p.inputGain->load();
    outputGain = p.outputGain->load();
    midGain = p.midGain->load();
    sideGain = p.sideGain->load();
    linkFilter = truncated (p.linkFilter);
    linkDelay = truncated (p.linkDelay);
    leftLowPassHz = p.leftLowPass->load();
    rightLowPassHz = p.rightLowPass->load();
    leftHighPassHz = p.leftHighPass->load();
    rightHighPassHz = p.rightHighPass->load();
    leftBandPassHz = p.leftBandPass->load();
    rightBandPassHz = p.rightBandPass->load();
    leftNotchHz = p.leftNotch->load();
    rightNotchHz = p.rightNotch->load();

    // Converted with the rate the previous block saw (0 before the first block).
    const auto rate = static_cast<float> (blockSampleRate);
    // For example, 28 ms at 48000 Hz gives 0.028 × 48000 = 1344 samples; before the first block
    // the rate is 0, so the target is 0 samples.
    const auto delayLeftSamples = (delayLeftMs / 1000.0f) * rate;
    const auto delayRightSamples = (delayRightMs / 1000.0f) * rate;

    // dspActive is true for any button value except 1, and passThroughOff likewise for any
    // pass-through value except 1; the benchmark's pass of 0 therefore sets passThroughOff.
    dspActive = truncated (p.dspButton) != 1;
    passThroughOff = truncated (p.passThrough) != 1;
    midSideMode = truncated (p.midSide) == 1;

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
    // The index order matches designFilter's type numbers (0 all-pass, 1 low-pass, 2 high-pass, 3
    // band-pass, 4 notch), so leftHz[type] is the frequency of the type in force.
    const std::array<float, 5> leftHz { leftAllPassNow, leftLowPassSmoother.getNextValue(), leftHighPassSmoother.getNextValue(),
                                        leftBandPassSmoother.getNextValue(), leftNotchSmoother.getNextValue() };
    const std::array<float, 5> rightHz { rightAllPassNow, rightLowPassSmoother.getNextValue(), rightHighPassSmoother.getNextValue(),
                                         rightBandPassSmoother.getNextValue(), rightNotchSmoother.getNextValue() };

    // If the type is outside 0 to 4, or currentSampleRate is not positive, the coefficients
    // installed last stay in place.
    if (filterType >= 0 && filterType <= 4 && currentSampleRate > 0.0)
    {
        const auto type = static_cast<size_t> (filterType);
        installDesign (filterLeft, leftDesign, { filterType, currentSampleRate, leftHz[type], leftQ });
        installDesign (filterRight, rightDesign, { filterType, currentSampleRate, rightHz[type], rightQ });
    }

    // A type change clears the filter states, which would otherwise carry over from the old design
    // into the new one.
    if (filterType != previousFilterType)
    {
        filterLeft.reset();
        filterRight.reset();
        previousFilterType = filterType;
    }

    // The right filter of this block was already designed from the right-side parameters; the
    // linked values reach it only through the parameters written back here.
    if (linkFilter == 1)
        applyFilterLink();

    if (linkDelay == 1)
        applyDelayLink();
}

void Dorvaktemp24AudioProcessor::installDesign (Biquad& filter, FilterDesign& installed, const FilterDesign& wanted) noexcept
{
    // The same type, rate, frequency and Q as installed leaves the coefficients and states
    // untouched, so a steady setting costs no design per block.
    if (wanted == installed)
        return;

    // The design fills existing coefficient storage: no allocation.
    *designScratch = designFilter (wanted.type, wanted.sampleRate, wanted.frequency, wanted.q);
    // After the assignment the raw coefficients are the five values already divided by a0, which
    // is the layout Biquad keeps, so only five are copied.
    const auto* raw = designScratch->getRawCoefficients();
    std::copy (raw, raw + filter.coefficients.size(), filter.coefficients.begin());
    installed = wanted;
}

void Dorvaktemp24AudioProcessor::applyFilterLink() noexcept
{
    rightAllPassHz = leftAllPassHz;
    rightLowPassHz = leftLowPassHz;
    rightHighPassHz = leftHighPassHz;
    rightBandPassHz = leftBandPassHz;
    rightNotchHz = leftNotchHz;
    rightQ = leftQ;

    // Pairs of (left, right) in the order they are written back.
    const std::array<float, 12> values { leftAllPassHz, rightAllPassHz, leftLowPassHz, rightLowPassHz,
                                         leftHighPassHz, rightHighPassHz, leftBandPassHz, rightBandPassHz,
                                         leftNotchHz, rightNotchHz, leftQ, rightQ };
    // targets must list the parameters in the same left/right order as values, since each
    // targets[i] receives values[i].
    const auto& targets = parameterHandles.filterLinkTargets;

    std::array<float, 12> normalised {};
    // All twelve values are normalised in a first pass, and only then is any of them written.
    for (size_t i = 0; i < targets.size(); ++i)
        normalised[i] = normalisedFor (*targets[i], values[i]);

    for (size_t i = 0; i < targets.size(); ++i)
        targets[i]->setValueNotifyingHost (normalised[i]);
}

void Dorvaktemp24AudioProcessor::applyDelayLink() noexcept
{
    // Both delay parameters receive the left time, each normalised against its own range.
    delayRightMs = delayLeftMs;

    auto& [left, right] = parameterHandles.delayLinkTargets;
    const auto leftValue = normalisedFor (*left, delayLeftMs);
    const auto rightValue = normalisedFor (*right, delayLeftMs);
    left->setValueNotifyingHost (leftValue);
    right->setValueNotifyingHost (rightValue);
}
