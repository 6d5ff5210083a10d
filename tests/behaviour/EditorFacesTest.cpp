#include "EditorFixture.h"
#include "HeldPointer.h"
#include "ReadoutText.h"
#include "TextRecorder.h"

#include <gtest/gtest.h>

// The editor's texts are drawn in its embedded faces only: a character missing from a face would
// be drawn in some face of the system (or as an empty box), which the user sees as a misprint.

namespace
{
const juce::StringArray embeddedFamilies { "Quelvane DIN", "Quelvane Segment", "ProggyTinyTT", "Atari" };

juce::String familyOf (const TextRecorder::Run& run)
{
    const auto typeface = run.font.getTypefacePtr();
    return typeface != nullptr ? typeface->getName() : juce::String ("(none)");
}

// The two-label switches draw in the framework's default face by design; everything else must
// draw in an embedded face, with a real glyph for every character.
bool drawsInTheDefaultFace (Dorvaktemp24AudioProcessorEditor& editor, juce::Component& control)
{
    return dynamic_cast<juce::ToggleButton*> (&control) != nullptr && &control.getLookAndFeel() == &editor.selectorLook;
}

void expectEmbeddedGlyphs (const TextRecorder& recorder, const juce::String& where)
{
    for (const auto& run : recorder.runs)
    {
        EXPECT_TRUE (embeddedFamilies.contains (familyOf (run))) << where << " drew in " << familyOf (run);

        for (auto glyph : run.glyphs)
            EXPECT_NE (glyph, 0) << where << " drew a missing glyph in " << familyOf (run);
    }
}
} // namespace

TEST (EditorFaces, EveryTextOnEveryPageAndReadoutHasItsGlyphsInAnEmbeddedFace)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    // A preset name as a user may type it, with ASCII punctuation.
    const juce::String presetName = "Tom&Jerry_v2 #1 ($5*) [A/B] {x} ~@!?;'\"`^|\\<=>%+,.:";

    struct State
    {
        const char* name;
        std::vector<std::pair<const char*, float>> parameters;
    };

    const State states[] = {
        // Sharp note names under both delay knobs, hertz and a decimal read-out, a mono width.
        { "scope page", { { "delaysam", 12.5f }, { "delaysamr", 0.3f }, { "width", 0.0f } } },
        { "effects page in mid/side", { { "fxvs", 1.0f }, { "midside", 1.0f }, { "filtersel", 3.0f }, { "midsel", 1.0f },
                                        { "sidsel", 5.0f }, { "pan", -0.29f }, { "glow", 0.0f }, { "button", 1.0f } } },
        { "hidden controls", { { "hide", 1.0f } } },
    };

    TextRecorder everything;

    for (const auto& state : states)
    {
        OpenEditor open;
        for (const auto& [id, value] : state.parameters)
            open.set (id, value);
        OpenEditor::runMessageLoop();

        auto& editor = *open.editor;
        editor.currentPresetName = presetName;
        HeldPointer pointer (editor);

        // The editor's own layer first, so that the captions and titles it keeps are up to date.
        everything.append (TextRecorder::record ([&] (juce::Graphics& g) { editor.paint (g); }));

        for (auto* control : editor.getChildren())
        {
            if (! control->isVisible())
                continue;

            const auto where = juce::String (state.name) + ", " + control->getTitle() + control->getName();

            if (! drawsInTheDefaultFace (editor, *control))
            {
                const auto drawn = TextRecorder::record ([&] (juce::Graphics& g) { control->paintEntireComponent (g, false); });
                expectEmbeddedGlyphs (drawn, where);
                everything.append (drawn);
            }

            pointer.holdOn (*control, [&]
            {
                const auto readout = TextRecorder::record ([&] (juce::Graphics& g) { editor.paint (g); });
                expectEmbeddedGlyphs (readout, where + " read-out");
                everything.append (readout);
            });
        }
    }

    // The texts that lacked glyphs in the faces these replaced were drawn, each in its face.
    struct Expected { juce::String text; const char* family; };
    const Expected expected[] = {
        { "D#2", "Quelvane DIN" },
        { "G#7", "Quelvane DIN" },
        { "3333 hz", "Quelvane DIN" },
        { "> Preset: " + presetName, "Quelvane DIN" },
        { "Filter Type = BAND PASS", "Quelvane DIN" },
        { "Filter", "Quelvane Segment" },
        { "Mid", "Quelvane Segment" },
        { "Side", "Quelvane Segment" },
        { "25%", "Quelvane Segment" },
        { "FOLDBACK", "ProggyTinyTT" },
        { "SHAPER", "ProggyTinyTT" },
        { readoutText::version(), "Atari" },
    };

    for (const auto& e : expected)
    {
        TextRecorder inFamily;
        for (const auto& run : everything.runs)
            if (familyOf (run) == e.family)
                inFamily.runs.push_back (run);

        EXPECT_NE (inFamily.runContaining (e.text), nullptr) << e.text << " was not drawn in " << e.family;
    }
}

// drawFittedText squeezes a title down to 0.7 of its width and only then cuts it with an ellipsis.
TEST (EditorFaces, SelectorTitlesAndArcPercentagesFitTheirKnobsAtEverySize)
{
    // 100 is the smallest width the editor keeps as its size; 400 the default.
    for (const int size : { 100, 400, 700 })
    {
        OpenEditor open;
        auto& editor = *open.editor;
        editor.setSize (size, size);

        struct Case { dorvakSlider& knob; juce::String text; };
        const Case cases[] = {
            { editor.midsel, "Mid" },
            { editor.sidsel, "Side" },
            { editor.filtersel, "Filter" },
            { editor.buff, "100%" },     // the widest percentage, on a large arc knob
            { editor.midvol, "100%" },   // and on a small one
        };

        for (const auto& c : cases)
        {
            c.knob.setValue (c.knob.getMaximum(), juce::dontSendNotification);
            const auto drawn = TextRecorder::record ([&] (juce::Graphics& g) { c.knob.paintEntireComponent (g, false); });
            const auto where = c.text + " at " + juce::String (size);

            const auto* run = drawn.runContaining (c.text);
            if (run == nullptr)
            {
                ADD_FAILURE() << where << " was cut";
                continue;
            }

            EXPECT_EQ (familyOf (*run), juce::String ("Quelvane Segment")) << where;
            EXPECT_EQ (run->glyphs.size(), (size_t) c.text.length()) << where << ": more than the text was drawn";

            const auto left = run->origin.x + run->positions.front().x;
            const auto right = left + juce::GlyphArrangement::getStringWidth (run->font, c.text);
            EXPECT_GE (left, -0.5f) << where;
            EXPECT_LE (right, (float) c.knob.getWidth() + 0.5f) << where;
        }
    }
}
