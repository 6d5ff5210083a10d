#include "vscope.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;

// Below this on both channels a pair counts as silence.
constexpr float silenceThreshold = 1.0e-4f;

// Activity lost per silent pair: the trace fades out over a thousand of them.
constexpr float activityDecay = 0.001f;

// Dot centres stop here, so that huge or infinite samples stay within what the renderer takes.
constexpr float coordinateLimit = 1073741824.0f; // 2^30

// Phase of a clock reading in milliseconds, for the colour cycle (about 7 s a turn) and the glow
// pulse (about 126 ms): the product is formed in double and rounded to float.
float clockPhase (double milliseconds, float ratePerMillisecond)
{
    return (float) (milliseconds * (double) ratePerMillisecond);
}
} // namespace

vscope::vscope()
    : storage (std::make_unique<Slot[]> ((size_t) capacity.load()))
{
    points.store (storage.get());
    setInterceptsMouseClicks (false, false);
}

vscope::~vscope() = default;

juce::Point<float> vscope::getPoint (int slot) const noexcept
{
    if (! juce::isPositiveAndBelow (slot, getCapacity()))
        return {};

    const auto& s = storage[(size_t) slot];
    return { s.left.load (relaxed), s.right.load (relaxed) };
}

void vscope::setBufferSize (int n)
{
    const auto oldCapacity = capacity.load (relaxed);

    if (n <= 0 || n == oldCapacity)
        return;

    auto newStorage = std::make_unique<Slot[]> ((size_t) n);

    // Shut the feed out, then wait for a push already in flight to leave. Both sides use
    // sequentially consistent order: our store of points comes before our load of feedBusy,
    // and the feed's store of feedBusy before its load of points, so either the feed sees null
    // or we see it busy. Only this thread ever waits.
    points.store (nullptr);

    while (feedBusy.load())
        std::this_thread::yield();

    // The feed is out: the old ring holds its final contents and nothing else writes the counters.
    for (size_t i = 0; i < (size_t) std::min (n, oldCapacity); ++i)
    {
        newStorage[i].left.store (storage[i].left.load (relaxed), relaxed);
        newStorage[i].right.store (storage[i].right.load (relaxed), relaxed);
    }

    capacity.store (n, relaxed);
    writeIndex.store (0, relaxed);
    pointCount.store (0, relaxed);

    std::swap (storage, newStorage);

    // Publishing the new ring also publishes the counters above to the feed.
    points.store (storage.get());

    // newStorage, now the old ring, is released here, out of the feed's reach.
}

void vscope::pushSample (float left, float right) noexcept
{
    feedBusy.store (true);

    if (auto* ring = points.load())
    {
        const auto slots = capacity.load (relaxed);
        const auto index = writeIndex.load (relaxed);

        ring[index].left.store (left, relaxed);
        ring[index].right.store (right, relaxed);

        writeIndex.store ((index + 1) % slots, relaxed);

        if (const auto count = pointCount.load (relaxed); count < slots)
            pointCount.store (count + 1, relaxed);

        auto level = 1.0f;

        if (std::abs (left) < silenceThreshold && std::abs (right) < silenceThreshold)
            level = std::max (activity.load (relaxed) - activityDecay, 0.0f);

        activity.store (level, relaxed);

        if (level > 0.0f)
            needsRepaint.store (true, relaxed);
    }

    feedBusy.store (false);
}

void vscope::paint (juce::Graphics& g)
{
    // The feed may move these while we draw; one snapshot keeps this frame self-consistent.
    const auto level = activity.load (relaxed);
    const auto count = pointCount.load (relaxed);
    const auto* ring = storage.get();

    if (colourCycle)
    {
        const auto hue = (std::sin (clockPhase (clock(), 0.0009f)) + 1.0f) * 0.5f;
        traceColour = juce::Colour (hue, hue, 1.0f, level);
    }

    g.setColour (traceColour);

    const auto cx = (float) (int) (getWidth() * 0.5);
    const auto cy = (float) (int) (getHeight() * 0.5);
    const auto k = (float) viewWidth * scopeScale;

    const auto pointAt = [&] (int i) -> juce::Point<float>
    {
        const auto& s = ring[(size_t) i];
        return { cx + k * s.left.load (relaxed), cy - k * s.right.load (relaxed) };
    };

    if (lineMode)
    {
        if (count <= 0)
            return;

        // Pairs further apart than this are not joined: a jump across the display reads as noise.
        const auto jump = 0.8f * k;

        juce::Path trace;
        auto previous = pointAt (0);
        trace.startNewSubPath (previous);

        for (int i = 1; i < count; ++i)
        {
            const auto p = pointAt (i);

            if (std::abs (p.x - previous.x) > jump || std::abs (p.y - previous.y) > jump)
                trace.startNewSubPath (p);
            else
                trace.lineTo (p);

            previous = p;
        }

        if (glowOff)
        {
            g.setColour (traceColour);
            g.strokePath (trace, juce::PathStrokeType (scopeThickness, juce::PathStrokeType::mitered,
                                                       juce::PathStrokeType::butt));
            return;
        }

        const auto glow = std::sin (clockPhase (clock(), 0.05f)) * 0.3f + 5.0f;

        const auto stroke = [&] (juce::Colour colour, float width)
        {
            g.setColour (colour);
            g.strokePath (trace, juce::PathStrokeType (width, juce::PathStrokeType::curved,
                                                       juce::PathStrokeType::butt));
        };

        stroke (traceColour.withAlpha (level * 0.03f), 2.0f * scopeThickness * glow);
        stroke (traceColour.withAlpha (level * 0.05f).brighter (0.4f), (float) ((double) scopeThickness * 1.5 * (double) glow));
        stroke (traceColour, scopeThickness);
        return;
    }

    const auto m = scopeThickness;

    const auto dot = [&] (juce::Point<float> centre, juce::Colour colour, float size)
    {
        g.setColour (colour);
        g.fillEllipse (centre.x - size / 2.0f, centre.y - size / 2.0f, size, size);
    };

    for (int i = 0; i < count; ++i)
    {
        auto p = pointAt (i);

        // A NaN sample has no place on the plot, and the renderer's integer bounds overflow on it.
        if (std::isnan (p.x) || std::isnan (p.y))
            continue;

        p.x = juce::jlimit (-coordinateLimit, coordinateLimit, p.x);
        p.y = juce::jlimit (-coordinateLimit, coordinateLimit, p.y);

        // The clock is read per dot, so the pulse may drift across one frame's dots.
        const auto pulse = (float) ((double) std::sin (clockPhase (clock(), 0.05f)) * 0.1 + 3.0);

        if (glowOff)
        {
            dot (p, traceColour.withAlpha (level), m);
            continue;
        }

        dot (p, traceColour.withAlpha (level * 0.01f).brighter (0.4f), 2.0f * m * pulse);
        dot (p, traceColour.withAlpha (level * 0.04f).brighter (0.4f), (float) ((double) m * 1.5 * (double) pulse));
        dot (p, traceColour.withAlpha (level), m);
    }
}
