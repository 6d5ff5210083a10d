#pragma once

#include "FeedbackDelayLine.h"
#include "Saturation.h"

#include <algorithm>

// The imaging chain over a block, free of any framework state: the processor hands it the
// block's values and its own filters and delay lines.
//
// Per sample the filters and delay lines are sequential, but the curves are not: the chain runs
// in chunks of up to chunkLength samples, first the filter-and-delay stage for the whole chunk
// (both channels interleaved in one loop, so their independent work overlaps), then each curve
// over the whole chunk, then the output. Every sample goes through the same operations in the
// same order as it would one sample at a time, so the output is the same to the bit.

struct ChainBlockValues
{
    float inGain = 1.0f;
    float outGain = 1.0f;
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

// Filter is anything with float processSample (float).
template <typename Filter>
struct ChainChannel
{
    FeedbackDelayLine& line;
    Filter& filter;
};

namespace chain
{
constexpr int chunkLength = 256;

// One channel through its filter and delay line. With pass-through (the default) the channel is
// filtered and crossfaded toward its delayed copy; without, the channel passes unfiltered and the
// filtered, mix-scaled delayed copy is added to it.
template <bool passThroughOff, typename Filter>
inline float filterDelayStage (float x, FeedbackDelayLine::Cursor& line, Filter& filter, float mix) noexcept
{
    if constexpr (passThroughOff)
    {
        const auto wet = line.read();
        const auto feedbackTap = line.read();
        line.write (x, feedbackTap);
        return filter.processSample (mix * wet) + x;
    }
    else
    {
        const auto filtered = filter.processSample (x);
        const auto wet = line.read();
        const auto feedbackTap = line.read();
        line.write (filtered, feedbackTap);
        return (wet - filtered) * mix + filtered;
    }
}

// The same stage with both taps already read (a settled line): one tap serves as wet and
// feedback tap alike.
template <bool passThroughOff, typename Filter>
inline float filterDelayStage (float x, float tap, FeedbackDelayLine::Cursor& line, Filter& filter, float mix) noexcept
{
    if constexpr (passThroughOff)
    {
        line.write (x, tap);
        return filter.processSample (mix * tap) + x;
    }
    else
    {
        const auto filtered = filter.processSample (x);
        line.write (filtered, tap);
        return (tap - filtered) * mix + filtered;
    }
}

// Input gain, routing, gains and width around a per-channel stage for n samples: mid and side
// out, ready for the curves. right may be left (a single channel runs as both).
template <bool midSideMode, typename StageA, typename StageB>
void routeChunk (const float* left, const float* right, int n, const ChainBlockValues& v,
                 StageA&& stageA, StageB&& stageB, float* mid, float* side) noexcept
{
    for (int i = 0; i < n; ++i)
    {
        const auto l = left[i] * v.inGain;
        const auto r = right[i] * v.inGain;

        if constexpr (midSideMode)
        {
            const auto m = ((l + r) * 0.5f) * v.midGain;
            const auto s = ((l - r) * 0.5f) * v.sideGain;
            mid[i] = stageA (m, i);
            side[i] = stageB (s, i) * v.width;
        }
        else
        {
            const auto fl = stageA (l, i);
            const auto fr = stageB (r, i);
            mid[i] = ((fr + fl) * 0.5f) * v.midGain;
            side[i] = ((fl - fr) * 0.5f) * v.sideGain * v.width;
        }
    }
}

// The filter-and-delay stage for n samples of both channels, interleaved so that their
// independent work overlaps.
template <bool passThroughOff, bool midSideMode, typename Filter>
void filterDelayChunk (const float* left, const float* right, int n, const ChainBlockValues& values,
                       ChainChannel<Filter> a, ChainChannel<Filter> b, float* mid, float* side) noexcept
{
    // The values and the lines' moving parts as locals, not members: the ring stores cannot alias
    // them, so they stay in registers.
    const auto v = values;
    auto lineA = a.line.cursor();
    auto lineB = b.line.cursor();
    auto& filterA = a.filter;
    auto& filterB = b.filter;

    // Settled lines read their taps for the whole chunk up front, in one vectorisable pass;
    // only the filters' recursion is left to run sample by sample.
    float tapsA[chunkLength];
    float tapsB[chunkLength];

    if (lineA.settledTaps (tapsA, n) && lineB.settledTaps (tapsB, n))
    {
        routeChunk<midSideMode> (left, right, n, v,
            [&] (float x, int i) { return filterDelayStage<passThroughOff> (x, tapsA[i], lineA, filterA, v.mix); },
            [&] (float x, int i) { return filterDelayStage<passThroughOff> (x, tapsB[i], lineB, filterB, v.mix); },
            mid, side);
    }
    else
    {
        routeChunk<midSideMode> (left, right, n, v,
            [&] (float x, int) { return filterDelayStage<passThroughOff> (x, lineA, filterA, v.mix); },
            [&] (float x, int) { return filterDelayStage<passThroughOff> (x, lineB, filterB, v.mix); },
            mid, side);
    }

    a.line.keep (lineA);
    b.line.keep (lineB);
}

template <typename Filter>
using ChunkFunction = void (*) (const float*, const float*, int, const ChainBlockValues&,
                                ChainChannel<Filter>, ChainChannel<Filter>, float*, float*) noexcept;

template <typename Filter>
ChunkFunction<Filter> chunkFunctionFor (const ChainBlockValues& v) noexcept
{
    if (v.passThroughOff)
        return v.midSideMode ? filterDelayChunk<true, true, Filter> : filterDelayChunk<true, false, Filter>;
    return v.midSideMode ? filterDelayChunk<false, true, Filter> : filterDelayChunk<false, false, Filter>;
}
} // namespace chain

// The whole chain from input gain to output gain, in place. right is null for a single channel,
// which runs as both left and right and keeps the left result. a is the left (or mid) channel's
// line and filter, b the right (or side) one's.
template <typename Filter>
void processChainBlock (float* left, float* right, int numSamples, const ChainBlockValues& v,
                        ChainChannel<Filter> a, ChainChannel<Filter> b) noexcept
{
    const auto processChunk = chain::chunkFunctionFor<Filter> (v);
    float mid[chain::chunkLength];
    float side[chain::chunkLength];

    for (int start = 0; start < numSamples; start += chain::chunkLength)
    {
        const auto n = std::min (chain::chunkLength, numSamples - start);
        auto* l = left + start;
        auto* r = right != nullptr ? right + start : nullptr;

        processChunk (l, r != nullptr ? r : l, n, v, a, b, mid, side);
        saturateBlock (mid, n, v.midSatType, v.midSatAmount);
        saturateBlock (side, n, v.sideSatType, v.sideSatAmount);

        for (int i = 0; i < n; ++i)
            l[i] = (side[i] + mid[i]) * v.outGain;

        if (r != nullptr)
            for (int i = 0; i < n; ++i)
                r[i] = (mid[i] - side[i]) * v.outGain;
    }
}
