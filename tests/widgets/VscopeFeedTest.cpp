#include "AllocationCounter.h"
#include "ScopeRig.h"

#include <gtest/gtest.h>

#include <cmath>

TEST (VscopeFeed, ANewScopeHasAnEmptyRingAndItsDefaultSettings)
{
    vscope scope;

    EXPECT_EQ (scope.getCapacity(), 4096);
    EXPECT_EQ (scope.getWriteIndex(), 0);
    EXPECT_EQ (scope.getPointCount(), 0);
    EXPECT_EQ (scope.getActivity(), 0.0f);
    EXPECT_FALSE (scope.needsRepaint.load());

    EXPECT_FLOAT_EQ (scope.scopeScale, 0.16f);
    EXPECT_TRUE (scope.lineMode);
    EXPECT_TRUE (scope.glowOff);
    EXPECT_FALSE (scope.colourCycle);
    EXPECT_FLOAT_EQ (scope.scopeThickness, 1.0f);
    EXPECT_EQ (scope.traceColour.getARGB(), 0u);
    EXPECT_EQ (scope.viewWidth, 0);

    // It lies behind every control: clicks pass through it, and what is beneath shows through.
    bool self = true, children = true;
    scope.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
    EXPECT_FALSE (scope.isOpaque());
}

TEST (VscopeFeed, PairsFillTheRingThenOverwriteTheOldest)
{
    vscope scope;
    scope.setBufferSize (3);

    scope.pushSample (0.1f, -0.1f);
    scope.pushSample (0.2f, -0.2f);
    EXPECT_EQ (scope.getWriteIndex(), 2);
    EXPECT_EQ (scope.getPointCount(), 2);

    scope.pushSample (0.3f, -0.3f);
    scope.pushSample (0.4f, -0.4f);
    EXPECT_EQ (scope.getWriteIndex(), 1);
    EXPECT_EQ (scope.getPointCount(), 3);

    // Stored as pushed, not scaled.
    EXPECT_EQ (scope.getPoint (0), juce::Point<float> (0.4f, -0.4f));
    EXPECT_EQ (scope.getPoint (1), juce::Point<float> (0.2f, -0.2f));
    EXPECT_EQ (scope.getPoint (2), juce::Point<float> (0.3f, -0.3f));
}

// Audible means either channel at or above 1e-4 in magnitude; anything quieter on both is silence.
TEST (VscopeFeed, AudibilityThreshold)
{
    struct Case
    {
        float left, right;
        bool audible;
    };

    const float threshold = 1.0e-4f;
    const float below = std::nextafter (threshold, 0.0f);

    for (const auto& c : { Case { threshold, 0.0f, true },
                           Case { 0.0f, -threshold, true },
                           Case { -below, below, false },
                           Case { 0.0f, 0.0f, false } })
    {
        vscope scope;
        scope.pushSample (0.5f, 0.5f);
        scope.pushSample (0.0f, 0.0f);
        ASSERT_LT (scope.getActivity(), 1.0f);

        scope.pushSample (c.left, c.right);
        EXPECT_EQ (scope.getActivity() >= 1.0f, c.audible) << c.left << ", " << c.right;
    }
}

// The activity falls by 0.001 per silent pair: the 1000th still leaves a little (and asks for
// a repaint), the 1001st reaches 0 and asks for none.
TEST (VscopeFeed, ActivityReachesZeroAtTheThousandAndFirstSilentPair)
{
    ScopeRig rig;
    rig.push ({ { 0.3f, -0.2f } });
    EXPECT_EQ (rig.scope.getActivity(), 1.0f);
    EXPECT_TRUE (rig.scope.needsRepaint.exchange (false));

    rig.pushSilence (999);
    rig.scope.needsRepaint.store (false);
    rig.pushSilence (1);
    EXPECT_GT (rig.scope.getActivity(), 0.0f);
    EXPECT_LT (rig.scope.getActivity(), 1.0e-3f);
    EXPECT_TRUE (rig.scope.needsRepaint.exchange (false)) << "1000th silent pair";

    rig.pushSilence (1);
    EXPECT_EQ (rig.scope.getActivity(), 0.0f);
    EXPECT_FALSE (rig.scope.needsRepaint.load()) << "1001st silent pair";

    rig.pushSilence (10);
    EXPECT_EQ (rig.scope.getActivity(), 0.0f);
    EXPECT_FALSE (rig.scope.needsRepaint.load());
}

// setBufferSize keeps the first min (old, new) slots, fills new ones with (0, 0), empties the
// ring and leaves the activity and the repaint flag alone; 0, negative and the current length
// change nothing.
TEST (VscopeFeed, SetBufferSize)
{
    struct Case
    {
        int newSize;
        int expectedCapacity;
        bool emptied;
    };

    for (const auto& c : { Case { 2000, 2000, true }, Case { 5000, 5000, true }, Case { 4096, 4096, false },
                           Case { 0, 4096, false }, Case { -7, 4096, false } })
    {
        vscope scope;
        for (int i = 0; i < 4096 + 10; ++i)
            scope.pushSample ((float) i, -(float) i);

        scope.needsRepaint.store (true);
        const auto before = scope.getPoint (1999);
        scope.setBufferSize (c.newSize);

        EXPECT_EQ (scope.getCapacity(), c.expectedCapacity) << c.newSize;
        EXPECT_EQ (scope.getPointCount(), c.emptied ? 0 : 4096) << c.newSize;
        EXPECT_EQ (scope.getWriteIndex(), c.emptied ? 0 : 10) << c.newSize;
        EXPECT_EQ (scope.getPoint (1999), before) << c.newSize;
        EXPECT_EQ (scope.getPoint (0), juce::Point<float> (4096.0f, -4096.0f)) << c.newSize;
        EXPECT_EQ (scope.getActivity(), 1.0f) << c.newSize;
        EXPECT_TRUE (scope.needsRepaint.load()) << c.newSize;

        if (c.newSize == 5000)
        {
            EXPECT_EQ (scope.getPoint (4096), juce::Point<float>()) << "grown slots start at (0, 0)";
        }

        // New pairs go from slot 0 on.
        scope.pushSample (-0.5f, 0.5f);
        if (c.emptied)
        {
            EXPECT_EQ (scope.getPoint (0), juce::Point<float> (-0.5f, 0.5f)) << c.newSize;
            EXPECT_EQ (scope.getPointCount(), 1) << c.newSize;
        }
    }
}

TEST (VscopeFeed, FeedingNeverAllocates)
{
    vscope scope;
    scope.setBufferSize (100);

    AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i)
        scope.pushSample ((float) (i % 7) * 0.1f, i % 3 == 0 ? 0.0f : 0.2f);

    EXPECT_EQ (allocations.count(), 0u);
}
