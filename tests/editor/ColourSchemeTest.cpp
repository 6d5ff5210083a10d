/*
 * Tests the editor's eight colour schemes, selected by the "scheme" parameter. For each scheme,
 * applyColourScheme must fill the role fields listed in the roles table and pass them on to a
 * sample of widgets. The scope's trace colour follows the col knob. Right-clicks on col and thick
 * set a latch that the next applyColourScheme consumes, stepping the scheme or toggling the
 * rainbow trace. HostListener records the normalised values the host is told for the scheme
 * parameter.
 */
#include "EditorFixture.h"

#include <array>

namespace
{
using Editor = Dorvaktemp24AudioProcessorEditor;

// The member pointer lets one loop read each colour field of the editor; perScheme is indexed by
// scheme - 1.
struct Role
{
    const char* name;
    juce::Colour Editor::* member;
    std::array<juce::uint32, 8> perScheme;
};

// Each column is one scheme; roles[0] must stay backgroundColour because the right-click test
// reads it by index.
const Role roles[] = {
    { "backgroundColour",   &Editor::backgroundColour,   { 0xFF1F1F1F, 0xFFF5F5F5, 0xFF1F1F1F, 0xFF483D8B, 0xFFCD5C5C, 0xFF6495ED, 0xFF90EE90, 0xFFDB7093 } },
    { "primaryColour",      &Editor::primaryColour,      { 0xFFFFFFFF, 0xFF1F1F1F, 0xFF20B2AA, 0xFFE0FFFF, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F } },
    { "trackColour",        &Editor::trackColour,        { 0xFFFFFFFF, 0xFF1F1F1F, 0xFF7CFC00, 0xFFF08080, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7 } },
    { "tickColour",         &Editor::tickColour,         { 0xFFFFFFFF, 0xFF1F1F1F, 0xFF006400, 0xFFF08080, 0xFFD3D3D3, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F } },
    { "toggleOnColour",     &Editor::toggleOnColour,     { 0xFFFFFFFF, 0xFF00008B, 0xFF008000, 0xFF1F1F1F, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7 } },
    { "labelColour",        &Editor::labelColour,        { 0xFFFFFFFF, 0xFF1F1F1F, 0xFF006400, 0xFFE0FFFF, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F } },
    { "scopeKnobColour",    &Editor::scopeKnobColour,    { 0xFF8FBC8F, 0xFF8FBC8F, 0xFFADFF2F, 0xFFFF8C00, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7 } },
    { "knobColour",         &Editor::knobColour,         { 0xFF8FBC8F, 0xFF8FBC8F, 0xFFADFF2F, 0xFFFF1493, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7 } },
    { "delayOutlineColour", &Editor::delayOutlineColour, { 0xFF9ACD32, 0xFFB22222, 0xFFFFFFFF, 0xFFADFF2F, 0xFF1F1F1F, 0xFFFF8C00, 0xFF8B008B, 0xFF8B008B } },
    { "highlightColour",    &Editor::highlightColour,    { 0xFF6495ED, 0xFF1E90FF, 0xFFF08080, 0xFFFFFFE0, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7, 0xFFFAEBD7 } },
    { "switchTextColour",   &Editor::switchTextColour,   { 0xFFFFA500, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500, 0xFFFFA500 } },
    { "imageColour",        &Editor::imageColour,        { 0xFFFFFFFF, 0xFF1F1F1F, 0xFF20B2AA, 0xFFF08080, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F, 0xFF1F1F1F } },
    { "versionTextColour",  &Editor::versionTextColour,  { 0xFFFFFF00, 0xFFFF69B4, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00 } },
};

// Records what the host is told about one parameter.
struct HostListener : juce::AudioProcessorListener
{
    // Registers on construction and unregisters on destruction, so the processor does not call the
    // listener after the test's scope ends.
    HostListener (juce::AudioProcessor& p, int index) : processor (p), watched (index) { processor.addListener (this); }
    ~HostListener() override { processor.removeListener (this); }

    // Only notifications for the watched index are kept, in arrival order, as the normalised
    // values the host receives.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override
    {
        if (index == watched)
            told.push_back (newValue);
    }

    // Required override; structural changes are not of interest here.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    // Holds -1 when schemeIndex finds no such parameter; then nothing matches and the right-click
    // test's assertion stops it.
    int watched;
    std::vector<float> told;
};

// Searches linearly by parameter ID and returns the framework index, or -1 if no parameter has the
// ID "scheme".
int schemeIndex (juce::AudioProcessor& p)
{
    for (auto* parameter : p.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter); withID != nullptr && withID->paramID == "scheme")
            return parameter->getParameterIndex();

    return -1;
}
} // namespace

TEST_F (EditorTest, EverySchemeFillsItsRolesAndReachesTheWidgets)
{
    auto& ed = open();

    for (int scheme = 1; scheme <= 8; ++scheme)
    {
        SCOPED_TRACE ("scheme " + std::to_string (scheme));
        // The parameter is set first and applyColourScheme is called directly, so the test does
        // not wait for any timer or posted update.
        harness.set ("scheme", (float) scheme);
        ed.applyColourScheme();

        for (const auto& role : roles)
            EXPECT_EQ ((ed.*role.member).getARGB(), role.perScheme[(size_t) scheme - 1]) << role.name;

        // darkGrey is the same for every scheme.
        EXPECT_EQ (ed.darkGrey.getARGB(), 0xFF1F1F1Fu);

        // A sample of the widget pass: what the looks will read.
        const auto argb = [] (juce::Component& c, int id) { return c.findColour (id).getARGB(); };
        // The switch text stays the fixed value from the switchTextColour row; the other widget
        // checks compare against the editor's own fields, so they follow whatever the roles table
        // holds.
        EXPECT_EQ (argb (ed.fxvs, juce::ToggleButton::textColourId), 0xFFFFA500u) << "the switches stay orange";
        EXPECT_EQ (argb (ed.hide, juce::ToggleButton::textColourId), 0xFFFFA500u);
        EXPECT_EQ (argb (ed.linkf, juce::ToggleButton::tickDisabledColourId), ed.highlightColour.getARGB());
        EXPECT_EQ (argb (ed.linkf, juce::ToggleButton::textColourId), ed.toggleOnColour.getARGB());
        EXPECT_EQ (argb (ed.width, juce::Slider::backgroundColourId), ed.trackColour.getARGB());
        EXPECT_EQ (argb (ed.delaysam, juce::Slider::rotarySliderOutlineColourId), ed.delayOutlineColour.getARGB());
        // scopeColour is not in the roles table because it depends on the col knob as well as the
        // scheme.
        EXPECT_EQ (argb (ed.col, juce::Slider::thumbColourId), ed.scopeColour.getARGB());
        EXPECT_EQ (argb (ed.buff, juce::Slider::thumbColourId), ed.scopeKnobColour.getARGB());
        EXPECT_EQ (argb (ed.filtersel, juce::Slider::textBoxOutlineColourId), ed.primaryColour.getARGB());
        EXPECT_EQ (argb (ed.nextPresetButton, juce::ToggleButton::textColourId), ed.tickColour.getARGB());
        EXPECT_EQ (ed.scope.traceColour, ed.scopeColour);
    }
}

TEST_F (EditorTest, TraceColourFollowsTheColourKnob)
{
    struct Case { int scheme; double col; juce::uint32 trace; };
    // At col 0, scheme 2 gives a different trace from schemes 1, 3 and 8; at col 1, all four
    // tested schemes give the same trace.
    const Case cases[] = {
        { 1, 0.0, 0xFFFFFFFF }, { 2, 0.0, 0xFF000000 }, { 3, 0.0, 0xFFFFFFFF }, { 8, 0.0, 0xFFFFFFFF },
        { 1, 1.0, 0xFFFF0000 }, { 2, 1.0, 0xFFFF0000 }, { 3, 1.0, 0xFFFF0000 }, { 5, 1.0, 0xFFFF0000 },
    };

    auto& ed = open();

    for (const auto& c : cases)
    {
        harness.set ("scheme", (float) c.scheme);
        // A synchronous notification runs the knob's listeners before applyColourScheme reads the
        // value.
        ed.col.setValue (c.col, juce::sendNotificationSync);
        ed.applyColourScheme();
        EXPECT_EQ (ed.scope.traceColour.getARGB(), c.trace) << "scheme " << c.scheme << ", col " << c.col;
    }
}

TEST_F (EditorTest, RightClickOnTheColourKnobStepsTheSchemeAndTellsTheHost)
{
    auto& ed = open();
    // The listener is attached after opening, so told holds only what the clicks cause; it is
    // cleared again for each case.
    HostListener host (harness.processor, schemeIndex (harness.processor));
    ASSERT_GE (host.watched, 0);

    struct Case { int from, to; };

    // Case 8 → 1 checks the wrap from the last scheme to the first, and case 3 → 4 an ordinary
    // step.
    for (auto c : { Case { 8, 1 }, Case { 3, 4 } })
    {
        harness.set ("scheme", (float) c.from);
        host.told.clear();

        rightClick (ed.col);
        // Two clicks before one applyColourScheme give a single step, because each click sets the
        // same flag instead of adding to a count.
        rightClick (ed.col);   // a latch, not a counter
        ed.applyColourScheme();

        EXPECT_EQ ((int) harness.get ("scheme"), c.to) << "from " << c.from;
        ASSERT_EQ (host.told.size(), 1u);
        // Schemes 1 to 8 map to 0..1 in sevenths, so the step to 4 must send 3/7 ≈ 0.4286, exactly
        // once.
        EXPECT_FLOAT_EQ (host.told.front(), (float) (c.to - 1) / 7.0f);
        EXPECT_EQ (ed.backgroundColour.getARGB(), roles[0].perScheme[(size_t) c.to - 1]);
    }

    // A further call with no click pending must leave the scheme at 4, showing that the latch was
    // cleared.
    ed.applyColourScheme();
    EXPECT_EQ ((int) harness.get ("scheme"), 4) << "no click, no step";
}

TEST_F (EditorTest, RightClickOnTheThicknessKnobTogglesTheRainbow)
{
    auto& ed = open();
    EXPECT_FALSE (ed.scope.colourCycle);

    rightClick (ed.thick);
    ed.applyColourScheme();
    EXPECT_TRUE (ed.scope.colourCycle);

    // Setting a value no scheme uses shows whether switching the rainbow off restores scopeColour
    // in the same call.
    ed.scope.traceColour = juce::Colours::transparentBlack;   // as a cycling paint leaves it
    rightClick (ed.thick);
    ed.applyColourScheme();
    EXPECT_FALSE (ed.scope.colourCycle);
    EXPECT_EQ (ed.scope.traceColour, ed.scopeColour) << "back to the scheme's colour in the same call";
}

TEST_F (EditorTest, OpeningTellsTheHostTheCurrentSchemeWithoutChangingIt)
{
    harness.set ("scheme", 5.0f);
    // The listener is attached before opening, so the value sent while the editor opens is
    // captured: scheme 5 gives 4/7.
    HostListener host (harness.processor, schemeIndex (harness.processor));

    auto& ed = open();

    EXPECT_EQ ((int) harness.get ("scheme"), 5);
    ASSERT_FALSE (host.told.empty());
    EXPECT_FLOAT_EQ (host.told.front(), 4.0f / 7.0f);
    // Matches the backgroundColour entry for scheme 5 in the roles table.
    EXPECT_EQ (ed.backgroundColour.getARGB(), 0xFFCD5C5Cu);
}
