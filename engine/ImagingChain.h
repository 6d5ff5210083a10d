#pragma once

#include "FeedbackDelayLine.h"
#include "Saturation.h"

// The per-sample math of the imaging chain, free of any framework state: the processor hands it
// the block's values and its own filters and delay lines. Filter is anything with
// float processSample (float).

struct ChainBlockValues
{
    float mix = 1.0f;
    float width = 1.0f;
    float midGain = 1.0f;
    float sideGain = 1.0f;
    int midSatType = 0;
    float midSatAmount = 0.0f;
    int sideSatType = 0;
    float sideSatAmount = 0.0f;
    bool passThroughOff = false;
    bool midSideMode = false;
};

// One channel through its filter and delay line. With pass-through (the default) the channel is
// filtered and crossfaded toward its delayed copy; without, the channel passes unfiltered and the
// filtered, mix-scaled delayed copy is added to it.
template <typename Filter>
float filterDelayStage (float x, FeedbackDelayLine& line, Filter& filter, float mix, bool passThroughOff) noexcept
{
    if (passThroughOff)
    {
        const auto wet = line.readSample();
        const auto feedbackTap = line.readSample();
        line.writeSample (x, feedbackTap);
        return filter.processSample (mix * wet) + x;
    }

    const auto filtered = filter.processSample (x);
    const auto wet = line.readSample();
    const auto feedbackTap = line.readSample();
    line.writeSample (filtered, feedbackTap);
    return (wet - filtered) * mix + filtered;
}

// One stereo pair through the routing, width and saturation, in place.
template <typename Filter>
void processChainSample (float& left, float& right, const ChainBlockValues& v,
                         FeedbackDelayLine& lineLeft, Filter& filterLeft,
                         FeedbackDelayLine& lineRight, Filter& filterRight) noexcept
{
    float mid, side;

    if (v.midSideMode)
    {
        mid = ((left + right) * 0.5f) * v.midGain;
        side = ((left - right) * 0.5f) * v.sideGain;
        mid = filterDelayStage (mid, lineLeft, filterLeft, v.mix, v.passThroughOff);
        side = filterDelayStage (side, lineRight, filterRight, v.mix, v.passThroughOff);
        side = side * v.width;
    }
    else
    {
        const auto l = filterDelayStage (left, lineLeft, filterLeft, v.mix, v.passThroughOff);
        const auto r = filterDelayStage (right, lineRight, filterRight, v.mix, v.passThroughOff);
        mid = ((r + l) * 0.5f) * v.midGain;
        side = ((l - r) * 0.5f) * v.sideGain * v.width;
    }

    mid = saturateSample (mid, v.midSatType, v.midSatAmount);
    side = saturateSample (side, v.sideSatType, v.sideSatAmount);
    left = side + mid;
    right = mid - side;
}
