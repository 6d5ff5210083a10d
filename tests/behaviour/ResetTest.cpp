/*
 * Checks that the editor's reset returns each listed parameter and the scope's display flags to
 * their defaults. It also checks that the reset leaves hide, scheme, fxvs and the processor's
 * preset path as they were, and names the preset INIT. A listener counts parameter notifications
 * to show that resetting at the defaults changes nothing.
 */
#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace
{
// Counts host notifications, to tell that a Reset at the defaults changes nothing.
struct ChangeCounter : juce::AudioProcessorListener
{
    // Every parameter change the processor reports adds one, whatever its index or value.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    int changes = 0;
};
} // namespace

TEST (Reset, ReturnsEveryControlToItsDefaultButLeavesPageHideUiAndScheme)
{
    OpenEditor open;
    struct Setting { const char* id; float value; float expectedAfterReset; };
    // Each set value differs from its value after reset, so a parameter left untouched by the
    // reset fails here. The last two expect to keep their set values.
    const Setting settings[] = {
        { "buff", 200.0f, 1024.0f }, { "col", 0.5f, 0.0f }, { "scale", 0.5f, 0.16f }, { "thick", 4.0f, 2.0f },
        { "leftphase", 1200.0f, 20000.0f }, { "rightphaselp", 300.0f, 20000.0f }, { "leftphasehp", 900.0f, 20.0f },
        { "rightphasenot", 5000.0f, 700.0f }, { "width", 0.0f, 1.0f }, { "delaysam", 12.5f, 0.0f },
        { "delaymix", 0.3f, 1.0f }, { "sat", 5.0f, 0.0f }, { "midsel", 3.0f, 0.0f }, { "pan", -0.29f, 0.0f },
        { "filtersel", 2.0f, 0.0f }, { "feedback", 0.5f, 0.0f }, { "lfq", 5.0f, 0.3f }, { "input", 2.0f, 1.0f },
        { "sidevol", 0.5f, 1.0f },
        { "button", 1.0f, 0.0f }, { "glow", 0.0f, 1.0f }, { "dspbutton", 1.0f, 0.0f }, { "pass", 0.0f, 1.0f },
        { "linkf", 1.0f, 0.0f }, { "linkd", 1.0f, 0.0f }, { "midside", 1.0f, 0.0f },
        // Not reset.
        { "scheme", 3.0f, 3.0f }, { "fxvs", 1.0f, 1.0f },
    };
    for (const auto& s : settings)
        open.set (s.id, s.value);
    // hide is set on its own, after the others, and checked separately below.
    open.set ("hide", 1.0f);
    OpenEditor::runMessageLoop();
    open.set ("fxvs", 1.0f);   // the page may be switched again under Hide UI
    // colourCycle and the preset path are set directly, so the checks below show that the reset
    // clears one and keeps the other.
    open.editor->scope.colourCycle = true;
    open.processor.currentPresetPath = "/somewhere/Wide.dorvakQV";

    // triggerClick goes through the button's own click handling instead of calling the reset
    // routine directly.
    open.editor->resetButton.triggerClick();
    // Knob values arrive through the message loop, so they are checked only after it runs.
    OpenEditor::runMessageLoop();

    // The toggles notified at once, the knobs through the message loop: all are back now.
    for (const auto& s : settings)
        EXPECT_NEAR (open.get (s.id), s.expectedAfterReset, 1.0e-4f) << s.id;
    EXPECT_EQ (open.get ("hide"), 1.0f);
    EXPECT_EQ (open.editor->currentPresetName, "INIT");
    EXPECT_FALSE (open.editor->scope.colourCycle);
    EXPECT_FALSE (open.editor->scope.lineMode) << "E/L off draws dots";
    EXPECT_TRUE (open.editor->scope.glowOff) << "Glow on draws the plain trace";
    EXPECT_EQ (open.editor->scope.getCapacity(), 1024);
    EXPECT_EQ (open.processor.currentPresetPath, "/somewhere/Wide.dorvakQV");
}

TEST (Reset, AtTheDefaultsChangesNoParameterButStillNamesInit)
{
    OpenEditor open;
    // The loop runs before the listener is added, so notifications from opening the editor are not
    // counted.
    OpenEditor::runMessageLoop();
    ChangeCounter counter;
    open.processor.addListener (&counter);

    open.editor->resetState();
    OpenEditor::runMessageLoop();

    // The listener is removed before counter goes out of scope, so the processor keeps no pointer
    // to a destroyed object.
    open.processor.removeListener (&counter);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (open.editor->currentPresetName, "INIT");
}
