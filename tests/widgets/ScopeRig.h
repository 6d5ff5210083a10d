#pragma once

#include "Renders.h"
#include "vscope.h"

#include <initializer_list>
#include <utility>

// A scope set up so that positions are easy to read: 401 x 301 pixels puts the centre at
// (200, 150) (half of 401 cut to an integer), and a view width of 400 at scale 0.25 gives
// 100 pixels per unit of sample value. The scope's clock reads `now`, so the glow pulse and the
// colour cycle stand where the test puts them.
struct ScopeRig
{
    static constexpr int width = 401;
    static constexpr int height = 301;
    static constexpr float centreX = 200.0f;
    static constexpr float centreY = 150.0f;
    static constexpr float pixelsPerUnit = 100.0f;

    ScopeRig()
    {
        scope.viewWidth = 400;
        scope.scopeScale = 0.25f;
        scope.traceColour = juce::Colours::white;
        scope.setBounds (0, 0, width, height);
        scope.clock = [this] { return now; };
    }

    void push (std::initializer_list<std::pair<float, float>> pairs)
    {
        for (const auto& [left, right] : pairs)
            scope.pushSample (left, right);
    }

    void pushSilence (int pairs)
    {
        for (int i = 0; i < pairs; ++i)
            scope.pushSample (0.0f, 0.0f);
    }

    juce::Image render()
    {
        return renderComponent (scope, width, height);
    }

    double now = 0.0; // milliseconds
    vscope scope;
};
