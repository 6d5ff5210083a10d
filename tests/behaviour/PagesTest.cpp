/*
 * Checks which editor controls are visible for each mix of page ("fxvs"), Hide UI ("hide") and
 * filter type ("filtersel"), whether the change comes from the host on the message thread, from
 * another thread or from a click, and across reopening. Host-path changes on the message thread
 * update visibility at once, while page switches caused by Hide UI are posted and land only after
 * runMessageLoop. It also checks that selector and scope callbacks follow their controls and that
 * the logo replays only once its sound has ended.
 */
#include "EditorFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using Editor = Dorvaktemp24AudioProcessorEditor;

// The groups of controls whose visibility the page, Hide UI and the filter type decide.
std::vector<juce::Component*> scopePageOf (Editor& e)
{
    // Shown exactly when the page is the scope page, whatever Hide UI says.
    return { &e.buff, &e.col, &e.scale, &e.thick, &e.resetButton, &e.button, &e.dspbutton, &e.glow };
}

std::vector<juce::Component*> effectsPageOf (Editor& e)
{
    // Shown exactly when the page is the effects page, also under Hide UI.
    return { &e.feedback, &e.filtersel, &e.pan, &e.input, &e.output, &e.pass, &e.delaymix, &e.midside };
}

std::vector<juce::Component*> hideGroupOf (Editor& e)
{
    // Shown exactly when Hide UI is off, on either page.
    return { &e.width, &e.delaysam, &e.delaysamr, &e.outputLeftMeter, &e.outputRightMeter, &e.midMeter,
             &e.sideMeter, &e.sat, &e.satm, &e.midsel, &e.sidsel, &e.lfq, &e.rfq, &e.linkf, &e.linkd,
             &e.midvol, &e.sidevol };
}

std::vector<std::vector<juce::Component*>> filterPairsOf (Editor& e)
{
    // Pair i belongs to filter type i, in the order of the filter names table below: all pass,
    // low, high, band, notch.
    return { { &e.leftphase, &e.rightphase }, { &e.leftphaselp, &e.rightphaselp }, { &e.leftphasehp, &e.rightphasehp },
             { &e.leftphasebp, &e.rightphasebp }, { &e.leftphasenot, &e.rightphasenot } };
}

std::vector<juce::Component*> neverHiddenOf (Editor& e)
{
    return { &e.hide, &e.fxvs, &e.logoButton, &e.loadButton, &e.saveButton, &e.nextPresetButton,
             &e.previousPresetButton, &e.scope };
}

struct Expected
{
    bool effectsPage;
    bool hideGroupShown;
    int pairShown;    // -1: none
};

// where names the state in each failure message, since one call checks many controls.
void expectVisibility (Editor& e, Expected x, const std::string& where)
{
    for (auto* c : scopePageOf (e))
        EXPECT_EQ (c->isVisible(), ! x.effectsPage) << where << ": scope page control " << c->getTitle();
    for (auto* c : effectsPageOf (e))
        EXPECT_EQ (c->isVisible(), x.effectsPage) << where << ": effects page control " << c->getTitle();
    for (auto* c : hideGroupOf (e))
        EXPECT_EQ (c->isVisible(), x.hideGroupShown) << where << ": Hide UI control " << c->getTitle();

    const auto pairs = filterPairsOf (e);
    for (size_t i = 0; i < pairs.size(); ++i)
        for (auto* c : pairs[i])
            EXPECT_EQ (c->isVisible(), (int) i == x.pairShown) << where << ": filter pair " << i;

    for (auto* c : neverHiddenOf (e))
        EXPECT_TRUE (c->isVisible()) << where;
}
} // namespace

TEST (Pages, VisibilityFollowsPageHideUiAndFilterType)
{
    struct Case { int fxvs; int hide; int filtersel; Expected expected; };
    // Under Hide UI no pair shows whatever filtersel is, and the group stays hidden on either
    // page.
    const Case cases[] = {
        { 0, 0, 0, { false, true, 0 } },
        { 0, 0, 1, { false, true, 1 } },
        { 0, 0, 2, { false, true, 2 } },
        { 0, 0, 3, { false, true, 3 } },
        { 0, 0, 4, { false, true, 4 } },
        { 1, 0, 0, { true, true, 0 } },
        { 1, 0, 2, { true, true, 2 } },
        { 1, 0, 4, { true, true, 4 } },
        { 0, 1, 0, { false, false, -1 } },
        { 0, 1, 3, { false, false, -1 } },
        // The page switch keeps working under Hide UI; the group stays hidden.
        { 1, 1, 0, { true, false, -1 } },
        { 1, 1, 4, { true, false, -1 } },
    };

    for (const auto& c : cases)
    {
        // A new fixture per case, so no parameter carries over from the case before.
        OpenEditor open;
        open.set ("hide", (float) c.hide);
        // The loop runs after hide, while the page is still the default scope page, and not after
        // fxvs, so no posted switch undoes the page the case asks for.
        OpenEditor::runMessageLoop();
        open.set ("filtersel", (float) c.filtersel);
        open.set ("fxvs", (float) c.fxvs);

        expectVisibility (*open.editor, c.expected,
                          "fxvs " + std::to_string (c.fxvs) + " hide " + std::to_string (c.hide)
                              + " filtersel " + std::to_string (c.filtersel));
    }
}

TEST (Pages, NewEditorOpensOnTheScopePageWithTheAllPassPair)
{
    OpenEditor open;
    expectVisibility (*open.editor, { false, true, 0 }, "defaults");
    EXPECT_EQ (open.editor->filtersel.getHelpText(), "ALL PASS");
    EXPECT_EQ (open.editor->midsel.getHelpText(), "SOFT");
}

TEST (Pages, HostAutomationOfThePageArrivesThroughTheMessageLoop)
{
    OpenEditor open;
    // From another thread the page change reaches the controls only through the loop, so
    // visibility is checked after it.
    open.setFromAudioThread ("fxvs", 1.0f);
    OpenEditor::runMessageLoop();

    expectVisibility (*open.editor, { true, true, 0 }, "automated to the effects page");
    EXPECT_TRUE (open.editor->midside.isVisible());

    open.setFromAudioThread ("fxvs", 0.0f);
    OpenEditor::runMessageLoop();
    expectVisibility (*open.editor, { false, true, 0 }, "automated back");
}

TEST (Pages, HideUiOnTheEffectsPageHidesAtOnceAndSwitchesToTheScopePageAfterTheLoop)
{
    OpenEditor open;
    open.set ("fxvs", 1.0f);
    // The click arrives while the effects page is showing, which is what makes Hide UI switch the
    // page.
    open.editor->hide.triggerClick();
    // The user's click itself is posted, and the click that switches the page is posted from
    // its handling: both have arrived once the loop has delivered two generations of messages.
    OpenEditor::runMessageLoop();

    // The click stored hide and the posted switch stored fxvs.
    EXPECT_EQ (open.get ("hide"), 1.0f);
    EXPECT_EQ (open.get ("fxvs"), 0.0f);
    expectVisibility (*open.editor, { false, false, -1 }, "after the posted switch");
}

TEST (Pages, HideUiSetByTheHostHidesTheGroupBeforeThePageSwitches)
{
    OpenEditor open;
    open.set ("fxvs", 1.0f);
    open.set ("hide", 1.0f);

    // Straight after the host set hide: group hidden, page still the effects page, since the
    // switch is only posted.
    expectVisibility (*open.editor, { true, false, -1 }, "before the loop");
    EXPECT_EQ (open.get ("fxvs"), 1.0f);

    OpenEditor::runMessageLoop();
    EXPECT_EQ (open.get ("fxvs"), 0.0f);
    expectVisibility (*open.editor, { false, false, -1 }, "after the loop");
}

TEST (Pages, HideUiOnTheScopePageLeavesThePageAlone)
{
    OpenEditor open;
    open.set ("hide", 1.0f);
    OpenEditor::runMessageLoop();

    // The page stays the scope page after the loop; Hide UI switches it only from the effects
    // page.
    EXPECT_EQ (open.get ("fxvs"), 0.0f);
    expectVisibility (*open.editor, { false, false, -1 }, "hidden on the scope page");
}

// Opening an editor must not change the stored page: "hide" is restored before "fxvs".
TEST (Pages, ReopeningWithHideUiOnKeepsTheScopePageAndTellsTheHostNothing)
{
    OpenEditor open;
    open.set ("hide", 1.0f);
    OpenEditor::runMessageLoop();

    // Three reopenings, each followed by the loop, so a switch posted by any opening would show in
    // fxvs.
    for (int reopening = 0; reopening < 3; ++reopening)
    {
        open.reopen();
        OpenEditor::runMessageLoop();
        EXPECT_EQ (open.get ("fxvs"), 0.0f) << "reopening " << reopening;
        expectVisibility (*open.editor, { false, false, -1 }, "reopened " + std::to_string (reopening));
    }
}

TEST (Pages, HideUiOffShowsOnlyThePairOfTheTypeChosenMeanwhile)
{
    OpenEditor open;
    open.set ("hide", 1.0f);
    OpenEditor::runMessageLoop();
    open.set ("fxvs", 1.0f);
    // filtersel changes while the pairs are hidden; the selector's name still follows at once.
    open.set ("filtersel", 2.0f);

    EXPECT_EQ (open.editor->filtersel.getHelpText(), "HIGH PASS");
    expectVisibility (*open.editor, { true, false, -1 }, "hidden, high-pass chosen");

    // Turning Hide UI off shows only the pair of the type chosen meanwhile, with no loop run.
    open.set ("hide", 0.0f);
    expectVisibility (*open.editor, { true, true, 2 }, "shown again");
}

TEST (Pages, StoredStateRestoresPairAndNamesWhenTheEditorOpens)
{
    OpenEditor open;
    open.set ("filtersel", 4.0f);
    open.set ("midsel", 5.0f);
    // The new editor reads the stored values, so pair and names come from the processor rather
    // than from the old editor.
    open.reopen();

    expectVisibility (*open.editor, { false, true, 4 }, "stored notch");
    EXPECT_EQ (open.editor->filtersel.getHelpText(), "NOTCH");
    EXPECT_EQ (open.editor->midsel.getHelpText(), "SHAPER");
}

TEST (Callbacks, SelectorsNameTheirOwnType)
{
    OpenEditor open;
    auto& e = *open.editor;

    const char* const saturationNames[] = { "SOFT", "FOLDBACK", "RECTIFY", "POLY", "CRUSH", "SHAPER" };
    for (int v = 0; v < 6; ++v)
    {
        open.set ("midsel", (float) v);
        EXPECT_EQ (e.midsel.getHelpText(), saturationNames[v]);
        EXPECT_EQ (e.sidsel.getHelpText(), "SOFT") << "the side selector keeps its own name";
    }

    const char* const filterNames[] = { "ALL PASS", "LOW PASS", "HIGH PASS", "BAND PASS", "NOTCH" };
    for (int v = 0; v < 5; ++v)
    {
        open.set ("filtersel", (float) v);
        EXPECT_EQ (e.filtersel.getHelpText(), filterNames[v]);
    }

    // A value outside the table (only reachable on the knob itself) leaves text and pair alone.
    e.filtersel.setRange (0.0, 10.0, 1.0);
    // setRange first widened the knob so 7 is reachable; 7 has no name in the table, so text and
    // visible pair stay those of the last type set, notch.
    e.filtersel.setValue (7.0, juce::sendNotificationSync);
    EXPECT_EQ (e.filtersel.getHelpText(), "NOTCH");
    EXPECT_TRUE (e.leftphasenot.isVisible());
}

TEST (Callbacks, ScopeSettingsFollowTheirControls)
{
    OpenEditor open;
    auto& e = *open.editor;

    EXPECT_EQ (e.scope.getCapacity(), 1024);
    EXPECT_FLOAT_EQ (e.scope.scopeScale, 0.16f);
    EXPECT_FLOAT_EQ (e.scope.scopeThickness, 2.0f);
    EXPECT_FALSE (e.scope.lineMode);
    EXPECT_TRUE (e.scope.glowOff);

    // 64.7 gives a ring of 64, the whole part of the value.
    e.buff.setValue (64.7, juce::sendNotificationSync);
    EXPECT_EQ (e.scope.getCapacity(), 64);
    e.buff.setValue (0.0, juce::sendNotificationSync);
    EXPECT_EQ (e.scope.getCapacity(), 64) << "a size of 0 keeps the ring";

    // Set through the host path; the scope's fields follow through the controls.
    open.set ("scale", 0.5f);
    open.set ("thick", 4.0f);
    open.set ("button", 1.0f);
    open.set ("glow", 0.0f);
    EXPECT_FLOAT_EQ (e.scope.scopeScale, 0.5f);
    EXPECT_FLOAT_EQ (e.scope.scopeThickness, 4.0f);
    EXPECT_TRUE (e.scope.lineMode);
    EXPECT_FALSE (e.scope.glowOff);
}

TEST (Callbacks, LogoReplaysTheSoundOnlyOnceItHasEnded)
{
    // No browser may start from a test: the shell that would launch one finds nothing on PATH.
    const juce::String savedPath (std::getenv ("PATH"));
    setenv ("PATH", "/nonexistent", 1);

    OpenEditor open;
    // prepareToPlay starts the logo sound, which the assert relies on.
    open.processor.prepareToPlay (48000.0, 480);
    auto& player = open.processor.logoPlayer;
    ASSERT_TRUE (player.isPlaying());

    // Moved away from the start, so a restart would show as a position near 0.
    player.setPosition (1.0);
    open.editor->logoButton.triggerClick();
    OpenEditor::runMessageLoop();
    EXPECT_NEAR (player.getCurrentPosition(), 1.0, 0.01) << "a click while playing leaves the sound alone";

    // Stopped, the sound counts as ended, so the next click restarts it from the start.
    player.stop();
    open.editor->logoButton.triggerClick();
    OpenEditor::runMessageLoop();
    EXPECT_TRUE (player.isPlaying());
    EXPECT_NEAR (player.getCurrentPosition(), 0.0, 0.01);

    // Releasing resources and restoring PATH leave the process as it was for later tests.
    open.processor.releaseResources();
    setenv ("PATH", savedPath.toRawUTF8(), 1);
}
