/*
 * Checks what an editor shows when it opens from default or stored parameters: the visible page,
 * the one visible filter knob pair, selector names, toggles and scope settings. It also checks how
 * its timer passes meter levels and the scope repaint flag, and that it renders at several sizes.
 * Helper functions list the controls of each page and of the Hide UI group, so visibility is
 * checked group by group. `drawsSomething` compares two renders of the same editor, one with a
 * control shown and one with it hidden.
 */
#include "EditorFixture.h"
#include "Renders.h"

#include <functional>
#include <vector>

namespace
{
using Editor = Dorvaktemp24AudioProcessorEditor;

// Controls of the scope page, which `expectVisible` checks as shown or hidden together.
std::vector<juce::Component*> scopePage (Editor& e)
{
    return { &e.buff, &e.col, &e.scale, &e.thick, &e.resetButton, &e.button, &e.dspbutton, &e.glow };
}

// Controls of the effects page, the page that a stored "fxvs" of 1 opens.
std::vector<juce::Component*> effectsPage (Editor& e)
{
    return { &e.feedback, &e.filtersel, &e.pan, &e.input, &e.output, &e.pass, &e.delaymix, &e.midside };
}

// The five filter pairs in the order of the filter type.
std::vector<std::pair<juce::Component*, juce::Component*>> filterPairs (Editor& e)
{
    return { { &e.leftphase, &e.rightphase }, { &e.leftphaselp, &e.rightphaselp }, { &e.leftphasehp, &e.rightphasehp },
             { &e.leftphasebp, &e.rightphasebp }, { &e.leftphasenot, &e.rightphasenot } };
}

// Controls that the "hide" parameter hides: the width, delay, meter, saturation, gain and link
// controls, plus all ten filter knobs whatever the filter type.
std::vector<juce::Component*> hideGroup (Editor& e)
{
    std::vector<juce::Component*> group { &e.width, &e.delaysam, &e.delaysamr, &e.outputLeftMeter, &e.outputRightMeter,
                                          &e.midMeter, &e.sideMeter, &e.sat, &e.satm, &e.midsel, &e.sidsel, &e.lfq,
                                          &e.rfq, &e.linkf, &e.linkd, &e.midvol, &e.sidevol };
    // Appends both knobs of each of the five pairs, adding ten entries to the group.
    for (auto [l, r] : filterPairs (e))
        group.insert (group.end(), { l, r });
    return group;
}

// Names a control in failure messages: a button by its text, anything else by its title.
juce::String describe (juce::Component* c)
{
    // The cast yields nullptr for a component that is not a button, which falls through to the
    // title.
    if (auto* b = dynamic_cast<juce::Button*> (c))
        return b->getButtonText();

    return c->getTitle();
}

void expectVisible (const std::vector<juce::Component*>& controls, bool visible, const char* what)
{
    for (auto* c : controls)
        EXPECT_EQ (c->isVisible(), visible) << what << ": " << describe (c);
}

// Whether a control leaves its mark on the rendered editor: the render with it differs, inside
// its bounds, from the same render with it hidden. The scope's clock stands still meanwhile, so
// nothing else in the picture can move between the two.
bool drawsSomething (Editor& editor, juce::Component& control, int width, int height)
{
    // The clock is not put back afterwards, so later renders of this editor also see it frozen.
    editor.scope.clock = [] { return 1000.0; };
    const auto shown = renderComponent (editor, width, height);
    control.setVisible (false);
    const auto hidden = renderComponent (editor, width, height);
    // Shown again so the caller gets the control back as it was and can test another control on
    // the same editor.
    control.setVisible (true);

    // Only pixels inside the control's own bounds count, so a change elsewhere in the picture
    // proves nothing. Empty bounds make the loops run zero times and return false.
    const auto area = control.getBounds();
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (shown.getPixelAt (x, y) != hidden.getPixelAt (x, y))
                return true;

    return false;
}

// Expects exactly the pair at index `type` to be visible. For a type outside 0 to 4, every pair is
// expected hidden.
void expectFilterPairShown (Editor& e, int type)
{
    const auto pairs = filterPairs (e);

    for (int t = 0; t < (int) pairs.size(); ++t)
    {
        EXPECT_EQ (pairs[(size_t) t].first->isVisible(), t == type) << "left knob of filter type " << t;
        EXPECT_EQ (pairs[(size_t) t].second->isVisible(), t == type) << "right knob of filter type " << t;
    }
}
} // namespace

// With defaults, type 0 is the all-pass pair, and the scope settings match the Buffer, Scale and
// Thickness defaults that the host test lists as 1024, 0.16 and 2.
TEST_F (EditorTest, DefaultParametersOpenOnTheScopePage)
{
    auto& ed = open();

    expectVisible (scopePage (ed), true, "scope page");
    expectVisible (effectsPage (ed), false, "effects page");
    expectFilterPairShown (ed, 0);

    EXPECT_EQ (ed.filtersel.getHelpText(), "ALL PASS");
    EXPECT_EQ (ed.midsel.getHelpText(), "SOFT");
    EXPECT_EQ (ed.sidsel.getHelpText(), "SOFT");

    EXPECT_FALSE (ed.button.getToggleState());
    EXPECT_FALSE (ed.dspbutton.getToggleState());
    EXPECT_TRUE (ed.glow.getToggleState());
    EXPECT_TRUE (ed.pass.getToggleState());
    EXPECT_FALSE (ed.fxvs.getToggleState());

    EXPECT_EQ (ed.scope.getCapacity(), 1024);
    EXPECT_FLOAT_EQ (ed.scope.scopeScale, 0.16f);
    EXPECT_FLOAT_EQ (ed.scope.scopeThickness, 2.0f);
    EXPECT_FALSE (ed.scope.lineMode) << "dots";
    // The Glow toggle is on while `glowOff` is true. The "glow passes" case below shows the
    // reverse: a stored glow of 0 leaves `glowOff` false.
    EXPECT_TRUE (ed.scope.glowOff) << "no glow passes";

    EXPECT_EQ (ed.currentPresetName, "1NIT");
    EXPECT_FALSE (ed.getWantsKeyboardFocus());
    // Child 0 is painted first, so every other child draws over the scope.
    EXPECT_EQ (ed.getChildComponent (0), &ed.scope) << "the scope lies beneath every control";
}

// Each case stores raw values into a fresh harness before the editor exists, so what it checks is
// what the editor reads while it is constructed.
TEST_F (EditorTest, StoredParametersRestoreWhatOpens)
{
    struct Case
    {
        const char* name;
        // Parameter id and the value passed to `set` for it, for example "filtersel" with 3 for
        // band pass.
        std::vector<std::pair<const char*, float>> stored;
        std::function<void (Editor&, ProcessorHarness&)> check;
    };

    const Case cases[] = {
        { "effects page", { { "fxvs", 1.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              expectVisible (effectsPage (e), true, "effects page");
              expectVisible (scopePage (e), false, "scope page");
          } },
        { "band-pass pair", { { "filtersel", 3.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              // Type 3 is the fourth entry of `filterPairs`, the band-pass knobs.
              expectFilterPairShown (e, 3);
              EXPECT_EQ (e.filtersel.getHelpText(), "BAND PASS");
          } },
        { "saturation names", { { "midsel", 5.0f }, { "sidsel", 2.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              // Mid type 5 and side type 2 each bring their own name onto the selector.
              EXPECT_EQ (e.midsel.getHelpText(), "SHAPER");
              EXPECT_EQ (e.sidsel.getHelpText(), "RECTIFY");
          } },
        { "glow passes", { { "glow", 0.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              EXPECT_FALSE (e.glow.getToggleState());
              EXPECT_FALSE (e.scope.glowOff);
          } },
        { "line mode", { { "button", 1.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              EXPECT_TRUE (e.button.getToggleState());
              EXPECT_TRUE (e.scope.lineMode);
          } },
        { "scale at the lower end keeps the scope's own", { { "scale", 0.01f }, { "thick", 1.0f } }, [] (Editor& e, ProcessorHarness&)
          {
              // 0.01 is the bottom of the Scale range. The scope keeps its own 0.16 rather than
              // taking it, while the thickness of 1.0 is taken.
              EXPECT_FLOAT_EQ (e.scope.scopeScale, 0.16f);
              EXPECT_FLOAT_EQ (e.scope.scopeThickness, 1.0f);
          } },
        // Hide UI brings up the scope page once the posted switch runs; the page that "fxvs"
        // restores is not inverted by it.
        { "Hide UI on the scope page", { { "hide", 1.0f } }, [] (Editor& e, ProcessorHarness& h)
          {
              expectVisible (hideGroup (e), false, "Hide UI group");
              // Runs the queued messages so the posted page switch actually executes before the
              // following checks.
              EditorTest::runMessages();
              EXPECT_FALSE (e.fxvs.getToggleState());
              // The switch also writes the page back to the processor's "fxvs", not only to the
              // button.
              EXPECT_EQ (h.get ("fxvs"), 0.0f);
              expectVisible (scopePage (e), true, "scope page");
              expectVisible (hideGroup (e), false, "Hide UI group");
          } },
        { "Hide UI on the effects page", { { "hide", 1.0f }, { "fxvs", 1.0f } }, [] (Editor& e, ProcessorHarness& h)
          {
              expectVisible (hideGroup (e), false, "Hide UI group");
              // Until the messages run, the effects page restored from "fxvs" is still selected.
              EXPECT_TRUE (e.fxvs.getToggleState()) << "before the posted switch";
              EditorTest::runMessages();
              EXPECT_FALSE (e.fxvs.getToggleState());
              EXPECT_EQ (h.get ("fxvs"), 0.0f);
              expectVisible (scopePage (e), true, "scope page");
              expectVisible (effectsPage (e), false, "effects page");
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new harness per case keeps one case's stored values out of the next.
        ProcessorHarness fresh;

        for (auto [id, value] : c.stored)
            fresh.set (id, value);

        // `ed` is declared after `fresh`, so the editor is destroyed before the processor that
        // created it.
        std::unique_ptr<Editor> ed (dynamic_cast<Editor*> (fresh.processor.createEditorIfNeeded()));
        // A failure here ends the whole test, so the remaining cases are not run.
        ASSERT_NE (ed, nullptr);
        c.check (*ed, fresh);
    }
}

// Each `open()` yields a new editor, so a name set on the first does not reach the second.
TEST_F (EditorTest, PresetNameStartsAtOneNitInEveryEditor)
{
    open().currentPresetName = "Something loaded";
    EXPECT_EQ (open().currentPresetName, "1NIT");
}

// The first tick brings the levels the engine has not measured yet (0 dB); after that only a
// change of more than 0.001 dB reaches a meter.
TEST_F (EditorTest, TimerMovesAMeterOnlyForAChangeAboveOneThousandthDb)
{
    auto& ed = open();
    using P = Dorvaktemp24AudioProcessor;
    // One level per meter, indexed by the processor's meter constants.
    auto& levels = harness.processor.meterLevels;
    for (auto& l : levels)
        l.store (0.0f);

    ed.timerCallback();
    EXPECT_EQ (ed.outputLeftMeter.levelDb, 0.0f);
    EXPECT_EQ (ed.sideMeter.levelDb, 0.0f);

    // Left moves by exactly 0.001 and so stays, right by 0.0011 and so follows, and side jumps by
    // 12.
    levels[P::meterLeft].store (-0.001f);
    levels[P::meterRight].store (-0.0011f);
    levels[P::meterMid].store (std::numeric_limits<float>::quiet_NaN());
    levels[P::meterSide].store (-12.0f);
    ed.timerCallback();

    EXPECT_EQ (ed.outputLeftMeter.levelDb, 0.0f);
    EXPECT_EQ (ed.outputRightMeter.levelDb, -0.0011f);
    EXPECT_EQ (ed.midMeter.levelDb, 0.0f) << "a level that is not a number is never taken";
    EXPECT_EQ (ed.sideMeter.levelDb, -12.0f);
}

TEST_F (EditorTest, TimerTakesTheScopeRepaintFlag)
{
    auto& ed = open();
    // Pushing a sample raises the scope's repaint flag.
    ed.pushScopeSample (0.5f, -0.5f);
    EXPECT_TRUE (ed.scope.needsRepaint.load());

    // The tick consumes the flag and clears it.
    ed.timerCallback();
    EXPECT_FALSE (ed.scope.needsRepaint.load());
    EXPECT_TRUE (ed.isTimerRunning());
    // A 33 ms interval gives about 30 ticks per second.
    EXPECT_EQ (ed.getTimerInterval(), 33);
}

TEST_F (EditorTest, RendersAtThreeSizes)
{
    // The rectangles sit at the origin, so comparing them with the image bounds compares width and
    // height only.
    const juce::Rectangle<int> sizes[] = { { 400, 400 }, { 700, 700 }, { 600, 400 } };

    for (auto size : sizes)
    {
        // A new editor per size, so each render starts from a freshly opened state.
        auto& ed = open();
        const auto image = renderComponent (ed, size.getWidth(), size.getHeight());
        saveRender (image, "editor/editor-" + juce::String (size.getWidth()) + "x" + juce::String (size.getHeight()) + ".png");

        ASSERT_EQ (image.getBounds(), size);
        // `buff` is on the scope page and `width` is in the Hide UI group, and both are visible by
        // default.
        EXPECT_TRUE (drawsSomething (ed, ed.buff, size.getWidth(), size.getHeight())) << "the PTS knob at " << size.toString();
        EXPECT_TRUE (drawsSomething (ed, ed.width, size.getWidth(), size.getHeight())) << "the Width knob at " << size.toString();
    }
}

TEST_F (EditorTest, RendersTheEffectsPageAtTwoSizes)
{
    // Set on the fixture's processor before any editor opens, so both editors open on the effects
    // page.
    auto* page = harness.processor.valueTreeState.getParameter ("fxvs");
    page->setValueNotifyingHost (1.0f);

    for (const int size : { 400, 700 })
    {
        auto& ed = open();
        const auto image = renderComponent (ed, size, size);
        saveRender (image, "editor/effects-page-" + juce::String (size) + "x" + juce::String (size) + ".png");

        // These checks confirm the page is up before testing whether its controls draw.
        EXPECT_TRUE (ed.filtersel.isVisible() && ed.input.isVisible()) << "the effects page at " << size;
        EXPECT_TRUE (drawsSomething (ed, ed.filtersel, size, size)) << "the Filter selector at " << size;
        EXPECT_TRUE (drawsSomething (ed, ed.input, size, size)) << "the Input knob at " << size;
    }
}
