#include "ImageProbes.h"
#include "ScopeRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace
{
juce::Point<float> expectedPosition (float left, float right)
{
    return { ScopeRig::centreX + ScopeRig::pixelsPerUnit * left, ScopeRig::centreY - ScopeRig::pixelsPerUnit * right };
}

// Where the trace is solid: anti-aliased fringes left out.
juce::Rectangle<int> solidBounds (const juce::Image& image)
{
    return paintedBounds (image, 128);
}

int alphaAt (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha();
}

void save (const juce::Image& image, const juce::String& name)
{
    saveRender (onBackground (image, juce::Colours::black), "widgets/scope-" + name + ".png");
}
} // namespace

// One dot per case: its centre shows where a pair lands. Left goes right, right goes up, and
// the centre of a 401 pixel wide scope is x = 200, not 200.5.
struct DotCase
{
    const char* name;
    float left, right;
};

class VscopeDot : public testing::TestWithParam<DotCase> {};

TEST_P (VscopeDot, SitsAtTheCentrePlusScaledLeftAndMinusScaledRight)
{
    const auto& c = GetParam();
    ScopeRig rig;
    rig.scope.lineMode = false;
    rig.scope.scopeThickness = 4.0f;
    rig.push ({ { c.left, c.right } });

    const auto image = rig.render();
    const auto centre = alphaCentroid (image);
    const auto expected = expectedPosition (c.left, c.right);

    EXPECT_NEAR (centre.x, expected.x, 0.05f);
    EXPECT_NEAR (centre.y, expected.y, 0.05f);
    EXPECT_EQ (paintedBounds (image).getWidth(), 4);
    save (image, juce::String ("dot-") + c.name);
}

INSTANTIATE_TEST_SUITE_P (Pairs, VscopeDot, testing::Values (
    DotCase { "QuietestAudible", 1.0e-4f, 0.0f }, // (0, 0) is silence, drawn fully transparent
    DotCase { "LeftOnly",       0.5f,   0.0f },
    DotCase { "RightOnly",      0.0f,   0.5f },
    DotCase { "BothNegative",  -0.3f,  -0.2f },
    DotCase { "OutOfPhase",     0.7f,  -0.7f }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

// Two pairs joined by a plain stroke, 2 pixels wide with butt ends: the solid band spans exactly
// from one pair's position to the other's.
struct LineCase
{
    const char* name;
    float left0, right0, left1, right1;
    juce::Rectangle<int> band;
};

class VscopeLine : public testing::TestWithParam<LineCase> {};

TEST_P (VscopeLine, JoinsThePairsWhereTheyLand)
{
    const auto& c = GetParam();
    ScopeRig rig;
    rig.scope.scopeThickness = 2.0f;
    rig.push ({ { c.left0, c.right0 }, { c.left1, c.right1 } });

    const auto image = rig.render();

    EXPECT_EQ (solidBounds (image), c.band);
    save (image, juce::String ("line-") + c.name);
}

INSTANTIATE_TEST_SUITE_P (Pairs, VscopeLine, testing::Values (
    LineCase { "LeftToTheRight",  0.0f,  0.0f,  0.6f, 0.0f, { 200, 149, 60, 2 } },
    LineCase { "RightUpwards",    0.0f,  0.0f,  0.0f, 0.6f, { 199, 90, 2, 60 } },
    LineCase { "NegativeValues", -0.3f, -0.4f, -0.3f, 0.0f, { 169, 150, 2, 40 } }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

// At 100 pixels per unit the jump threshold is 80 pixels on either axis: a step of exactly that
// is joined, anything more starts a new sub-path, and a lone start point draws nothing.
struct JumpCase
{
    const char* name;
    float left, right;
    bool joined;
};

class VscopeJump : public testing::TestWithParam<JumpCase> {};

TEST_P (VscopeJump, StepsBeyondEightTenthsOfTheScaleAreNotJoined)
{
    const auto& c = GetParam();
    ScopeRig rig;
    rig.push ({ { 0.0f, 0.0f }, { c.left, c.right } });

    EXPECT_EQ (! isBlank (rig.render()), c.joined);
}

INSTANTIATE_TEST_SUITE_P (Steps, VscopeJump, testing::Values (
    JumpCase { "ExactlyTheThresholdAcross",  0.8f,   0.0f,  true },
    JumpCase { "ExactlyTheThresholdUp",      0.0f,   0.8f,  true },
    JumpCase { "BeyondAcross",               0.81f,  0.0f,  false },
    JumpCase { "BeyondDown",                 0.0f,  -0.81f, false },
    JumpCase { "LongDiagonalWithinEachAxis", 0.75f,  0.75f, true },
    JumpCase { "OneAxisBeyond",              0.5f,   0.85f, false }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (VscopeDrawing, AfterTheRingWrapsTheTraceRunsInSlotOrder)
{
    ScopeRig rig;
    rig.scope.setBufferSize (3);
    rig.scope.scopeThickness = 2.0f;

    // Slots end up as [up, centre, right]: the first pair is overwritten, and the newest (slot 0)
    // is joined to slot 1, not the oldest pair to the newest.
    rig.push ({ { -0.3f, 0.0f }, { 0.0f, 0.0f }, { 0.3f, 0.0f }, { 0.0f, 0.3f } });
    const auto image = rig.render();

    EXPECT_EQ (alphaAt (image, 170, 150), 0) << "overwritten pair";
    EXPECT_EQ (alphaAt (image, 200, 135), 255) << "slot 0 to slot 1";
    EXPECT_EQ (alphaAt (image, 215, 150), 255) << "slot 1 to slot 2";
    EXPECT_EQ (alphaAt (image, 215, 135), 0) << "the newest joined back to the oldest";
    save (image, "wrapped-ring");
}

TEST (VscopeDrawing, DrawsNothingWithoutPointsOrWithOneLinePoint)
{
    for (const bool lineMode : { true, false })
    {
        ScopeRig fresh;
        fresh.scope.lineMode = lineMode;
        EXPECT_TRUE (isBlank (fresh.render())) << "new scope, line mode " << lineMode;

        ScopeRig resized;
        resized.scope.lineMode = lineMode;
        resized.push ({ { 0.0f, 0.0f }, { 0.3f, 0.3f } });
        resized.scope.setBufferSize (2000);
        EXPECT_TRUE (isBlank (resized.render())) << "just resized, line mode " << lineMode;
    }

    ScopeRig single;
    single.push ({ { 0.2f, 0.1f } });
    EXPECT_TRUE (isBlank (single.render()));
}

TEST (VscopeDrawing, IneffectiveResizesKeepWhatIsDrawn)
{
    ScopeRig rig;
    rig.push ({ { 0.0f, 0.0f }, { 0.3f, 0.3f }, { 0.5f, -0.1f } });
    const auto before = rig.render();
    ASSERT_FALSE (isBlank (before));

    for (const int n : { 0, -1, 4096 })
    {
        rig.scope.setBufferSize (n);
        const auto after = rig.render();
        EXPECT_EQ (paintedBounds (after), paintedBounds (before)) << "size " << n;
        EXPECT_EQ (alphaCentroid (after), alphaCentroid (before)) << "size " << n;
    }
}

// The scheme colour is opaque: the plain line keeps it whatever the activity, while every dot
// takes its alpha from the activity. A scope that has only heard silence has activity 0; a huge
// scale makes silent pairs visible.
TEST (VscopeDrawing, LinesKeepTheirOpacityDotsFadeWithTheActivity)
{
    const auto silentRig = [] (bool lineMode, bool glowOff)
    {
        auto rig = std::make_unique<ScopeRig>();
        rig->scope.scopeScale = 2500.0f; // a million pixels per unit
        rig->scope.scopeThickness = 2.0f;
        rig->scope.lineMode = lineMode;
        rig->scope.glowOff = glowOff;
        rig->push ({ { 0.0f, 0.0f }, { 5.0e-5f, 0.0f } });
        EXPECT_EQ (rig->scope.getActivity(), 0.0f);
        return rig;
    };

    const juce::Rectangle<int> band { 200, 149, 50, 2 };

    // Line mode, plain or glowing: only the trace itself shows, at full opacity.
    for (const bool glowOff : { true, false })
    {
        const auto image = silentRig (true, glowOff)->render();
        EXPECT_EQ (paintedBounds (image), band) << "glow off " << glowOff;
        EXPECT_EQ (alphaAt (image, 225, 149), 255) << "glow off " << glowOff;
    }

    for (const bool glowOff : { true, false })
        EXPECT_TRUE (isBlank (silentRig (false, glowOff)->render())) << "dots, glow off " << glowOff;

    // Half faded: 500 silent pairs after an audible one leave the activity at about 0.5.
    ScopeRig fading;
    fading.scope.lineMode = false;
    fading.scope.scopeThickness = 4.0f;
    fading.push ({ { 0.5f, 0.0f } });
    fading.pushSilence (500);
    const auto image = fading.render();
    EXPECT_NEAR (alphaAt (image, 250, 150), 128, 1);
}

namespace
{
// Instants of the glow pulse (period 2 pi / 0.05 ms): its middle, its widest and its narrowest.
struct PulseCase
{
    const char* name;
    double milliseconds;
};

const PulseCase pulseCases[] = {
    { "middle", 0.0 },
    { "widest", juce::MathConstants<double>::halfPi / 0.05 },
    { "narrowest", 3.0 * juce::MathConstants<double>::halfPi / 0.05 },
};
} // namespace

// A horizontal line 2 pixels wide at y = 150. The glow adds a wide faint stroke (alpha 8, not
// brightened) and a narrower brightened one (alpha 13) beneath the trace itself; their widths
// pulse by up to 6 %, and the probes sit where every phase of the pulse gives the same passes.
TEST (VscopeDrawing, LineGlowAddsTwoFaintStrokesBeneathTheTrace)
{
    for (const auto& c : pulseCases)
    {
        ScopeRig rig;
        rig.now = c.milliseconds;
        rig.scope.scopeThickness = 2.0f;
        rig.scope.glowOff = false;
        rig.scope.traceColour = juce::Colour (0xff0000ff);
        rig.push ({ { 0.0f, 0.0f }, { 0.6f, 0.0f } });

        const auto image = rig.render();
        save (image, juce::String ("line-glow-") + c.name);

        // Half-widths: pass 1 from 9.4 to 10.6 pixels, pass 2 from 3.5 to 4.0, pass 3 1.
        const auto outer = image.getPixelAt (230, 158);
        EXPECT_NEAR (outer.getAlpha(), 8, 1) << c.name;
        EXPECT_EQ (outer.getRed(), 0) << c.name << ": the outer stroke is not brightened";

        const auto middle = image.getPixelAt (230, 152);
        EXPECT_NEAR (middle.getAlpha(), 8 + 13 - 8 * 13 / 255, 2) << c.name;
        EXPECT_GT (middle.getRed(), 20) << c.name << ": the middle stroke is brightened";

        EXPECT_EQ (image.getPixelAt (230, 150), juce::Colour (0xff0000ff)) << c.name;
        EXPECT_EQ (alphaAt (image, 230, 161), 0) << c.name;
        EXPECT_EQ (alphaAt (image, 230, 138), 0) << c.name;
    }
}

// One dot 4 pixels across: glow circles of diameter 8 L (alpha 3) and 6 L (alpha 10), both
// brightened, around the dot itself, where L pulses between 2.9 and 3.1 with the clock. At these
// instants the anti-aliased fringe falls evenly on both sides; at others it may not.
TEST (VscopeDrawing, DotGlowAddsTwoBrightenedCirclesAroundTheDot)
{
    std::map<juce::String, float> coverages;

    for (const auto& c : pulseCases)
    {
        ScopeRig rig;
        rig.now = c.milliseconds;
        rig.scope.lineMode = false;
        rig.scope.glowOff = false;
        rig.scope.scopeThickness = 4.0f;
        rig.scope.traceColour = juce::Colour (0xff0000ff);
        rig.push ({ { 0.5f, 0.0f } });

        const auto image = rig.render();
        save (image, juce::String ("dot-glow-") + c.name);

        // How much the circles cover of the centre row, alpha-weighted: it grows with the glow.
        float coverage = 0.0f;
        for (int x = 0; x < ScopeRig::width; ++x)
            coverage += (float) alphaAt (image, x, 150);
        coverages[c.name] = coverage;

        const auto bounds = paintedBounds (image);
        EXPECT_GE (bounds.getWidth(), 23) << c.name;
        EXPECT_LE (bounds.getWidth(), 26) << c.name;
        EXPECT_EQ (bounds.getCentre(), juce::Point<int> (250, 150)) << c.name;

        // Pass 1 alone (radius 11.6 to 12.4), then passes 1 and 2 (radius 8.7 to 9.3).
        EXPECT_NEAR (alphaAt (image, 260, 150), 3, 1) << c.name;
        EXPECT_GT (image.getPixelAt (260, 150).getRed(), 0) << c.name << ": the outer circle is brightened";
        EXPECT_NEAR (alphaAt (image, 255, 150), 3 + 10, 1) << c.name;
        EXPECT_EQ (image.getPixelAt (250, 150), juce::Colour (0xff0000ff)) << c.name;
    }

    EXPECT_GT (coverages["widest"], coverages["middle"]) << "the glow pulses with the clock";
    EXPECT_GT (coverages["middle"], coverages["narrowest"]);
}

// The colour cycle runs hue and saturation together along a sine of the clock, about 7 s a turn:
// cyan at half saturation at time 0, red at the top of the sine (a quarter turn on), white at its
// bottom (three quarters on). Colours within one step per channel, for the sine's rounding.
TEST (VscopeDrawing, ColourCycleStoresTheClocksRainbowColourWithTheActivityAsAlpha)
{
    struct Case
    {
        const char* name;
        bool audible;
        double milliseconds;
        juce::uint8 alpha;
        std::optional<juce::Colour> colour; // none where only the alpha is fixed
    };

    const Case cases[] = {
        { "never audible", false, 0.0, 0, std::nullopt },
        { "audible", true, 0.0, 255, juce::Colour (128, 255, 255) },
        { "audible, a quarter turn on", true, 1745.33, 255, juce::Colour (255, 0, 0) },
        { "audible, three quarters on", true, 5235.99, 255, juce::Colour (255, 255, 255) },
        { "audible, hours on", true, 3.6e7 + 123.4, 255, std::nullopt },
    };

    for (const auto& c : cases)
    {
        ScopeRig rig;
        rig.now = c.milliseconds;
        rig.scope.colourCycle = true;

        if (c.audible)
            rig.push ({ { 0.0f, 0.0f }, { 0.5f, 0.0f } });

        const auto image = rig.render();
        const auto stored = rig.scope.traceColour;

        EXPECT_EQ (stored.getAlpha(), c.alpha) << c.name;
        if (c.colour.has_value())
        {
            EXPECT_NEAR (stored.getRed(), c.colour->getRed(), 1) << c.name << ": " << stored.toDisplayString (true);
            EXPECT_NEAR (stored.getGreen(), c.colour->getGreen(), 1) << c.name << ": " << stored.toDisplayString (true);
            EXPECT_NEAR (stored.getBlue(), c.colour->getBlue(), 1) << c.name << ": " << stored.toDisplayString (true);
        }

        // Fully transparent, the stored colour hides the line with it.
        EXPECT_EQ (isBlank (image), ! c.audible) << c.name;
    }
}

// Left to itself a scope follows the real clock, which never runs backwards.
TEST (VscopeDrawing, KeepsTheRealClockUnlessGivenAnother)
{
    vscope scope;
    const auto before = juce::Time::getMillisecondCounterHiRes();
    const auto reading = scope.clock();
    EXPECT_LE (before, reading);
    EXPECT_LE (reading, juce::Time::getMillisecondCounterHiRes());
}

// Huge and non-finite samples only move points off the component; they never break a paint.
TEST (VscopeDrawing, HugeAndNonFiniteSamplesDrawNothingBeyondTheFinitePoints)
{
    constexpr auto inf = std::numeric_limits<float>::infinity();
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();

    for (const bool lineMode : { true, false })
        for (const bool glowOff : { true, false })
        {
            ScopeRig rig;
            rig.scope.lineMode = lineMode;
            rig.scope.glowOff = glowOff;
            rig.scope.scopeThickness = 2.0f;
            rig.push ({ { 0.0f, 0.0f }, { 0.1f, 0.0f }, { 1.0e30f, -1.0e30f }, { inf, 0.0f }, { inf, inf },
                        { -inf, nan }, { nan, nan }, { 0.0f, 0.1f }, { 0.1f, 0.1f } });

            const auto image = rig.render();
            const auto bounds = paintedBounds (image);
            EXPECT_FALSE (bounds.isEmpty()) << "line " << lineMode << " glow off " << glowOff;
            EXPECT_TRUE (juce::Rectangle<int> (170, 120, 60, 60).contains (bounds))
                << "line " << lineMode << " glow off " << glowOff << ": " << bounds.toString();
        }
}

// For a person: a Lissajous figure in the four drawing styles, side by side.
TEST (VscopeDrawing, RenderAFigureInEveryStyle)
{
    juce::Image sheet (juce::Image::ARGB, ScopeRig::width * 2, ScopeRig::height * 2, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (juce::Colours::black);

    for (int style = 0; style < 4; ++style)
    {
        ScopeRig rig;
        rig.scope.lineMode = style < 2;
        rig.scope.glowOff = style % 2 == 0;
        rig.scope.scopeThickness = 1.5f;
        rig.scope.traceColour = juce::Colour (0xff40c0ff);

        for (int i = 0; i < 1500; ++i)
            rig.scope.pushSample (std::sin ((float) i * 0.021f) * 0.9f, std::sin ((float) i * 0.014f + 0.5f) * 0.9f);

        const auto image = rig.render();
        EXPECT_FALSE (isBlank (image)) << "style " << style;
        g.drawImageAt (image, (style % 2) * ScopeRig::width, (style / 2) * ScopeRig::height);
    }

    saveRender (sheet, "widgets/scope-styles.png");
}
