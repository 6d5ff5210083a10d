/*
 * Checks the read-out strings shown when the pointer rests on each editor control, the number
 * formatting helpers behind them, and the captions and titles that painting keeps in step with
 * parameters. Each hover case opens a fresh editor, sets its parameters, runs the message loop,
 * then holds a real pointer over one control while the editor's own layer is painted into a
 * TextRecorder. Text checks compare glyph numbers rather than pixels. Pixel checks paint into an
 * image and scan for the highlight colour. The display-bound tests skip themselves when no display
 * is present.
 */
#include "EditorFixture.h"
#include "HeldPointer.h"
#include "ReadoutText.h"
#include "Renders.h"
#include "TextRecorder.h"

#include <gtest/gtest.h>

#include <functional>

TEST (ReadoutText, NumberFormats)
{
    // actual is computed while the array is built, so every helper call runs before any
    // expectation is checked.
    struct Case { juce::String actual; const char* expected; };
    const Case cases[] = {
        { readoutText::percentOfRange (1.0, 0.0, 2.0), "50" },
        { readoutText::percentOfRange (1.0, 0.0, 1.0), "100" },
        { readoutText::percentOfRange (0.3, 0.3, 10.0), "0" },
        { readoutText::percentOfRange (5.0, 0.0, 10.0), "50" },
        { readoutText::percentOfRange (1.0, 1.0, 1.0), "0" },
        { readoutText::integerPart (1200.9), "1200" },
        { readoutText::integerPart (-3.5), "-3" },
        { readoutText::pan (-0.29), "Pan = 29% Left" },
        { readoutText::pan (0.25), "Pan = 25% Right" },
        { readoutText::pan (0.0), "Pan = Center" },
        { readoutText::pan (1.0), "Pan = 100% Right" },
        { readoutText::stereoWidth (0.0, 0.0, 2.0), "Stereo Width MONO" },
        { readoutText::stereoWidth (0.01, 0.0, 2.0), "Stereo Width -99%" },
        { readoutText::stereoWidth (0.5, 0.0, 2.0), "Stereo Width -50%" },
        { readoutText::stereoWidth (1.0, 0.0, 2.0), "Stereo Width 0%" },
        { readoutText::stereoWidth (2.0, 0.0, 2.0), "Stereo Width 100%" },
        { readoutText::buildDate ("Apr 18 2025"), "Apr 18 2025" },
        { readoutText::buildDate ("Apr  8 2025"), "Apr 8 2025" },
    };

    // EXPECT_EQ rather than ASSERT_EQ, so every failing format is reported in one run.
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected);

    EXPECT_TRUE (readoutText::version().startsWith ("v1.0 -BUILT- "));
    // __DATE__ pads a one-digit day with a space ("Apr  8 2025"). The version text must hold the
    // date after buildDate has collapsed that space, matching the second buildDate case.
    EXPECT_EQ (readoutText::version().fromFirstOccurrenceOf ("-BUILT- ", false, false), readoutText::buildDate (__DATE__));
}

namespace
{
// Calls paint directly instead of painting the whole component tree, so child components draw
// nothing into the recorder and only the editor's own layer, where the read-out lives, is
// captured.
TextRecorder paintEditorLayer (Dorvaktemp24AudioProcessorEditor& editor)
{
    return TextRecorder::record ([&] (juce::Graphics& g) { editor.paint (g); });
}
} // namespace

TEST (Readouts, HoveredControlsShowTheirTexts)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    using Editor = Dorvaktemp24AudioProcessorEditor;
    // parameters are applied in order before the hover. control picks the component to hover. A
    // null expected means the version string.
    struct Case
    {
        std::vector<std::pair<const char*, float>> parameters;
        // A plain function pointer is enough because each case's lambda captures nothing and so
        // converts to one.
        juce::Component& (*control) (Editor&);
        const char* expected;
    };

    // Several expectations depend on other parameters. With midside at 1 the Left and Right names
    // become Mid and Side, and cases with no parameters show the defaults, such as 1024 for buff
    // and 0% for lfq.
    const Case cases[] = {
        { { { "fxvs", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.input; }, "Input Volume 50%" },
        { { { "fxvs", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.delaymix; }, "Delay Mix 100%" },
        { {}, [] (Editor& e) -> juce::Component& { return e.lfq; }, "Left Filter Q 0%" },
        { { { "fxvs", 1.0f }, { "pan", -0.29f } }, [] (Editor& e) -> juce::Component& { return e.pan; }, "Pan = 29% Left" },
        { { { "fxvs", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.pan; }, "Pan = Center" },
        { { { "width", 0.0f } }, [] (Editor& e) -> juce::Component& { return e.width; }, "Stereo Width MONO" },
        { { { "width", 0.01f } }, [] (Editor& e) -> juce::Component& { return e.width; }, "Stereo Width -99%" },
        { {}, [] (Editor& e) -> juce::Component& { return e.buff; }, "Buffer Size 1024 pts" },
        { { { "leftphase", 1200.0f } }, [] (Editor& e) -> juce::Component& { return e.leftphase; }, "Left Filter 1200 hz" },
        { { { "leftphase", 1200.0f }, { "midside", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.leftphase; }, "Mid Filter 1200 hz" },
        { { { "filtersel", 3.0f } }, [] (Editor& e) -> juce::Component& { return e.rightphasebp; }, "Right Filter 700 hz" },
        { { { "delaysam", 12.5f }, { "midside", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.delaysam; }, "Mid Delay Time 12.5 ms" },
        { { { "delaysamr", 100.0f } }, [] (Editor& e) -> juce::Component& { return e.delaysamr; }, "Right Delay Time 100 ms" },
        { { { "rfq", 10.0f }, { "midside", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.rfq; }, "Side Filter Q 100%" },
        { {}, [] (Editor& e) -> juce::Component& { return e.nextPresetButton; }, "> Preset: 1NIT" },
        { {}, [] (Editor& e) -> juce::Component& { return e.previousPresetButton; }, "< Preset: 1NIT" },
        { { { "fxvs", 1.0f }, { "filtersel", 3.0f } }, [] (Editor& e) -> juce::Component& { return e.filtersel; }, "Filter Type = BAND PASS" },
        { { { "midsel", 5.0f } }, [] (Editor& e) -> juce::Component& { return e.midsel; }, "Mid Distortion Type = SHAPER" },
        { {}, [] (Editor& e) -> juce::Component& { return e.sidsel; }, "Side Distortion Type = SOFT" },
        { { { "satm", 5.0f } }, [] (Editor& e) -> juce::Component& { return e.satm; }, "Mid Saturation / Distortion 50%" },
        { {}, [] (Editor& e) -> juce::Component& { return e.linkf; }, "Link Filters = OFF" },
        { { { "linkd", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.linkd; }, "Link Delay = ON" },
        { {}, [] (Editor& e) -> juce::Component& { return e.dspbutton; }, "DSP ON" },
        { {}, [] (Editor& e) -> juce::Component& { return e.glow; }, "Glow Off" },
        { {}, [] (Editor& e) -> juce::Component& { return e.button; }, "Scope Ellipse Mode" },
        { { { "fxvs", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.pass; }, "Signal Pass Through OFF" },
        { { { "fxvs", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.midside; }, "Left/Right" },
        { {}, [] (Editor& e) -> juce::Component& { return e.fxvs; }, "Toggle Scope Controls" },
        { {}, [] (Editor& e) -> juce::Component& { return e.hide; }, "Hide UI" },
        { {}, [] (Editor& e) -> juce::Component& { return e.resetButton; }, "Reset State" },
        { {}, [] (Editor& e) -> juce::Component& { return e.saveButton; }, "Save Preset" },
        { {}, [] (Editor& e) -> juce::Component& { return e.scale; }, "Scope Size" },
        { {}, [] (Editor& e) -> juce::Component& { return e.col; }, "Scope Colour (RMB Colour Scheme)" },
        { {}, [] (Editor& e) -> juce::Component& { return e.thick; }, "Scope Thickness (RMB Rainbow Scope)" },
        { {}, [] (Editor& e) -> juce::Component& { return e.logoButton; }, nullptr },   // the version text
        // Under Hide UI the scope controls keep their read-outs.
        { { { "hide", 1.0f } }, [] (Editor& e) -> juce::Component& { return e.buff; }, "Buffer Size 1024 pts" },
    };

    // A new OpenEditor per case keeps one case's parameter values and hover state out of the next.
    for (const auto& c : cases)
    {
        OpenEditor open;
        for (const auto& [id, value] : c.parameters)
            open.set (id, value);
        // Parameter changes that reach the editor through the message loop are delivered before
        // the pointer is placed.
        OpenEditor::runMessageLoop();

        HeldPointer pointer (*open.editor);
        // Resolved outside the lambda so the failure message below can print it.
        const juce::String expected = c.expected != nullptr ? juce::String (c.expected) : readoutText::version();

        // The paint runs only while the pointer is held over the control. drewText needs the whole
        // layer's glyphs to equal the expected text, so any extra text drawn alongside fails the
        // case.
        pointer.holdOn (c.control (*open.editor), [&]
        {
            const auto recorder = paintEditorLayer (*open.editor);
            EXPECT_TRUE (recorder.drewText (expected)) << expected << " (" << recorder.runs.size() << " runs)";
        });
    }
}

// Has no display check, because it never moves a pointer and only reads state that paint writes
// back into the controls.
TEST (Readouts, PaintKeepsCaptionsAndTitlesInStep)
{
    OpenEditor open;
    auto& e = *open.editor;
    open.set ("leftphasehp", 1234.0f);
    open.set ("button", 1.0f);
    open.set ("midside", 1.0f);

    // The recording is thrown away. The call is made for paint's side effects on help texts,
    // button text and titles.
    paintEditorLayer (e);
    EXPECT_EQ (e.leftphasehp.getHelpText(), "1234");
    // leftphase was never set, so its help text shows its default of 20000.
    EXPECT_EQ (e.leftphase.getHelpText(), "20000");
    // With button at 1 the caption reads L, and at 0 it reads E.
    EXPECT_EQ (e.button.getButtonText(), "L");
    EXPECT_EQ (e.delaysam.getTitle(), "Mid Delay");
    EXPECT_EQ (e.delaysamr.getTitle(), "Side Delay");

    // Reversing both settings on the same editor shows that the next paint rewrites the captions,
    // not only the first one.
    open.set ("button", 0.0f);
    open.set ("midside", 0.0f);
    paintEditorLayer (e);
    EXPECT_EQ (e.button.getButtonText(), "E");
    EXPECT_EQ (e.delaysam.getTitle(), "Left Delay");
    EXPECT_EQ (e.delaysamr.getTitle(), "Right Delay");
}

TEST (Readouts, UnderHideUiWidthShowsNothingAndNoArtworkIsDrawn)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    OpenEditor open;
    open.set ("hide", 1.0f);
    OpenEditor::runMessageLoop();
    open.editor->width.setVisible (true);   // hidden controls are never under the pointer; force it

    HeldPointer pointer (*open.editor);
    // The recorder keeps only glyph runs, so an empty list means the layer wrote no text while the
    // pointer rests on width.
    pointer.holdOn (open.editor->width, [&] { EXPECT_TRUE (paintEditorLayer (*open.editor).runs.empty()); });
}

// At 400 x 400 the read-out is 20 pixels high, centred, its bottom on y 328.
TEST (Readouts, BandGeometryAt400)
{
    if (! haveDisplay())
        GTEST_SKIP() << "needs a display (run under xvfb-run)";

    OpenEditor open;
    auto& e = *open.editor;
    // The geometry numbers below hold only at this size, so a different default size stops the
    // test here.
    ASSERT_EQ (e.getWidth(), 400);
    open.set ("fxvs", 1.0f);
    HeldPointer pointer (e);

    pointer.holdOn (e.input, [&]
    {
        const auto recorder = paintEditorLayer (e);
        ASSERT_FALSE (recorder.runs.empty());
        const auto& run = recorder.runs.front();
        EXPECT_FLOAT_EQ (run.font.getHeight(), 20.0f);
        // Glyph positions are baselines. Adding the descent gives the text's bottom edge, which
        // must sit within a pixel of 328.
        EXPECT_NEAR (run.positions.front().y + run.font.getDescent(), 328.0f, 1.0f) << "bottom edge";

        // Pixels: the text in the highlight colour, centred on x 200, nothing below the band.
        juce::Image image (juce::Image::ARGB, 400, 400, true);
        {
            // The Graphics must be destroyed before the image is saved or scanned, which the inner
            // scope ensures.
            juce::Graphics g (image);
            e.paint (g);
        }
        saveRender (image, "behaviour/readout-band-400.png");

        // left starts past the right edge and right and bottom at -1, so the first matching pixel
        // replaces all three.
        int left = 400, right = -1, bottom = -1;
        // Only pixels exactly equal to the highlight colour count. Anti-aliased edges blend with
        // the background and drop out, which is why bottom may lie anywhere from 318 to 328.
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (image.getPixelAt (x, y) == e.highlightColour)
                {
                    left = std::min (left, x);
                    right = std::max (right, x);
                    bottom = std::max (bottom, y);
                }

        // right stays at -1 only when no pixel matched, and then the bounds below mean nothing.
        ASSERT_GE (right, 0) << "no read-out pixels";
        EXPECT_LE (bottom, 328);
        EXPECT_GE (bottom, 318);
        // The midpoint of the extremes, e.g. left 150 and right 250, gives 200.
        EXPECT_NEAR ((left + right) / 2.0, 200.0, 4.0) << "centred, give or take the glyphs' side bearings";
    });
}
