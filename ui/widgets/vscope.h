#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <functional>
#include <memory>

// The vector scope: plots stereo sample pairs as points, left across and right upwards (an X/Y
// display, not rotated), as one connected trace or as dots, plain or with a pulsing glow.
//
// The audio thread feeds it through pushSample (the editor's pushScopeSample forwards there);
// everything else runs on the message thread. The scope covers the whole editor beneath every
// control, so it takes no mouse input and is not opaque.
class vscope : public juce::Component
{
public:
    vscope();
    ~vscope() override;

    // Message thread. Changes the ring's length and empties it; a length of 0 or less, or the
    // current one, changes nothing. The first min (old, new) slots keep their contents.
    void setBufferSize (int n);

    // Audio thread, single producer: stores one pair in the ring and updates the activity level.
    // Never blocks, waits or allocates; a pair pushed while the message thread resizes the ring
    // may be dropped.
    void pushSample (float left, float right) noexcept;

    void paint (juce::Graphics& g) override;

    // Message thread: what the feed has left behind.
    float getActivity() const noexcept        { return activity.load (std::memory_order_relaxed); }
    int getCapacity() const noexcept          { return capacity.load (std::memory_order_relaxed); }
    int getWriteIndex() const noexcept        { return writeIndex.load (std::memory_order_relaxed); }
    int getPointCount() const noexcept        { return pointCount.load (std::memory_order_relaxed); }
    juce::Point<float> getPoint (int slot) const noexcept;

    // Settings, written directly by the editor on the message thread; whoever changes one asks
    // for a repaint.
    float scopeScale = 0.16f;              // plot scale as a fraction of viewWidth
    bool lineMode = true;                  // one connected trace, else one dot per pair
    bool glowOff = true;                   // plain drawing, else three glow passes
    bool colourCycle = false;              // every paint moves traceColour through the hues
    float scopeThickness = 1.0f;           // stroke width and dot diameter in pixels
    juce::Colour traceColour;              // starts transparent black; paint overwrites it while cycling

    // Milliseconds that the glow pulse and the colour cycle follow. The real clock; a test sets
    // its own so that a paint is the same picture every time.
    std::function<double()> clock = [] { return juce::Time::getMillisecondCounterHiRes(); };

private:
    // 1 on every audible pair, falling by 0.001 per silent one.
    std::atomic<float> activity { 0.0f };

public:
    int viewWidth = 0;                     // width the plot scale is based on (the editor's own)

private:
    struct Slot
    {
        // Each value on its own: paint may see a pair half-written, which only misplaces a dot
        // for one frame.
        std::atomic<float> left { 0.0f };
        std::atomic<float> right { 0.0f };
    };

    std::atomic<int> capacity { 4096 };

    // The ring as the feed sees it. Null while the message thread swaps the storage: the feed
    // then drops its pair rather than wait.
    std::atomic<Slot*> points { nullptr };

    std::atomic<int> writeIndex { 0 };
    std::atomic<int> pointCount { 0 };

public:
    // Set by the feed while the trace is active; the editor's refresh timer takes it
    // (needsRepaint.exchange (false)) and repaints the scope.
    std::atomic<bool> needsRepaint { false };

private:
    // Owns the ring; only the message thread replaces it.
    std::unique_ptr<Slot[]> storage;

    // True while the feed is inside pushSample. With points, this forms the hand-off that
    // lets setBufferSize know when the old storage can no longer be written.
    std::atomic<bool> feedBusy { false };

    static_assert (std::atomic<float>::is_always_lock_free && std::atomic<Slot*>::is_always_lock_free);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vscope)
};
