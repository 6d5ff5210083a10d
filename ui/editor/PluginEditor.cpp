/*
 * Builds the plug-in window: it loads the embedded fonts and pictures, styles and wires every knob
 * and toggle, binds each one to its parameter, and sizes the window from the stored settings. Only
 * after all that does it attach itself to the processor's scope feed. Initial toggle states and
 * callbacks are set before the attachments are made, so the stored parameter values then reach the
 * controls through those callbacks. Afterwards a 33 ms timer moves shared state to the screen: it
 * repaints the scope when the audio side has flagged it and copies the four atomic meter levels
 * into the meters that changed. The destructor stops the timer before detaching from the feed.
 */
#include "PluginEditor.h"

#include "BinaryData.h"

#include <cmath>

namespace
{
// Makes a typeface from a font file embedded in the binary; the size is widened to size_t as the
// call requires. The painting code draws a null typeface with the default font.
juce::Typeface::Ptr typefaceFrom (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}

// Through the image cache, so that every editor of every instance shares the decoded pictures.
juce::Image imageFrom (const char* data, int size)
{
    // If the bytes cannot be decoded the result is an invalid image; paint checks isValid before
    // drawing the background artwork.
    return juce::ImageCache::getFromMemory (data, size);
}
} // namespace

// Members are initialised in declaration order, so the looks, scope, meters and controls are built
// between the typefaces and the images, and processorRef is bound last. Nothing in this list reads
// processorRef.
Dorvaktemp24AudioProcessorEditor::Dorvaktemp24AudioProcessorEditor (Dorvaktemp24AudioProcessor& p)
    : AudioProcessorEditor (p),
      bahnschriftTypeface (typefaceFrom (BinaryData::BAHNSCHRIFT_TTF, BinaryData::BAHNSCHRIFT_TTFSize)),
      quinquefiveTypeface (typefaceFrom (BinaryData::QuinquefiveALoRM_ttf, BinaryData::QuinquefiveALoRM_ttfSize)),
      backgroundImage (imageFrom (BinaryData::vscope_skin_png, BinaryData::vscope_skin_pngSize)),
      logoImage (imageFrom (BinaryData::Dorvak_Logo_C100_png, BinaryData::Dorvak_Logo_C100_pngSize)),
      resetImage (imageFrom (BinaryData::refresh348128_png, BinaryData::refresh348128_pngSize)),
      loadImage (imageFrom (BinaryData::floppy_up_png, BinaryData::floppy_up_pngSize)),
      saveImage (imageFrom (BinaryData::floppy_down_png, BinaryData::floppy_down_pngSize)),
      processorRef (p)
{
    // Starting the timer this early does no harm when the editor is built on the message thread,
    // because its callback cannot run until the constructor has returned.
    startTimer (33);
    // This first call fills the colour roles before they are used; setButtonImages below tints the
    // logo with primaryColour.
    applyColourScheme();

    addAndMakeVisible (scope);

    // One row per rotary control. The rows hold references, so the table is only usable inside
    // this constructor, while the knobs and looks it names are alive.
    struct KnobSetup
    {
        dorvakSlider& knob;
        const char* title;
        juce::LookAndFeel& look;
        int knobMode;                         // 0: the look draws no icon
        const char* helpText;                 // nullptr: none
        // An empty function leaves the knob's own onValueChange as it was, since the loop below
        // copies only a set one.
        std::function<void()> onValueChange;
        // When false, the knob is added hidden. The low-pass, high-pass, band-pass and notch pairs
        // start this way, so only the all-pass pair shows at first.
        bool visible;
    };

    const KnobSetup knobs[] = {
        { buff,          "PTS",         arcLook,      0, nullptr,    [this] { onPointsChanged(); },               true },
        { col,           "COL",         arcLook,      0, nullptr,    {},                                          true },
        { scale,         "SCL",         arcLook,      0, nullptr,    [this] { onScaleChanged(); },                true },
        { thick,         "THK",         arcLook,      0, nullptr,    [this] { onThicknessChanged(); },            true },
        { leftphase,     "All Pass",    iconLook,     9, nullptr,    {},                                          true },
        { rightphase,    "All Pass",    iconLook,     9, nullptr,    {},                                          true },
        { leftphaselp,   "Low Pass",    iconLook,     3, nullptr,    {},                                          false },
        { rightphaselp,  "Low Pass",    iconLook,     3, nullptr,    {},                                          false },
        { leftphasehp,   "High Pass",   iconLook,     4, nullptr,    {},                                          false },
        { rightphasehp,  "High Pass",   iconLook,     4, nullptr,    {},                                          false },
        { leftphasebp,   "Band Pass",   iconLook,     7, nullptr,    {},                                          false },
        { rightphasebp,  "Band Pass",   iconLook,     7, nullptr,    {},                                          false },
        { leftphasenot,  "Notch",       iconLook,     8, nullptr,    {},                                          false },
        { rightphasenot, "Notch",       iconLook,     8, nullptr,    {},                                          false },
        { width,         "Width",       iconLook,     5, nullptr,    {},                                          true },
        { delaysam,      "Left Delay",  iconLook,     6, nullptr,    {},                                          true },
        { delaysamr,     "Right Delay", iconLook,     6, nullptr,    {},                                          true },
        { delaymix,      "D Mix",       discLook,     0, nullptr,    {},                                          true },
        { sat,           "Side Sat",    arcLook,      0, nullptr,    {},                                          true },
        { satm,          "Mid Sat",     arcLook,      0, nullptr,    {},                                          true },
        { midsel,        "Mid",         selectorLook, 0, "SOFT",     [this] { showSaturationTypeName (midsel); }, true },
        { sidsel,        "Side",        selectorLook, 0, "SOFT",     [this] { showSaturationTypeName (sidsel); }, true },
        { pan,           "Pan",         arcLook,      0, nullptr,    {},                                          true },
        { feedback,      "Feedback",    arcLook,      0, nullptr,    {},                                          true },
        { lfq,           "Left Q",      arcLook,      0, nullptr,    {},                                          true },
        { rfq,           "Right Q",     arcLook,      0, nullptr,    {},                                          true },
        { input,         "Input",       arcLook,      0, nullptr,    {},                                          true },
        { output,        "Output",      arcLook,      0, nullptr,    {},                                          true },
        { midvol,        "Mid",         arcLook,      0, nullptr,    {},                                          true },
        { sidevol,       "Side",        arcLook,      0, nullptr,    {},                                          true },
        { filtersel,     "Filter",      selectorLook, 0, "ALL PASS", [this] { updateFilterTypeControls(); },      true },
    };

    for (const auto& k : knobs)
    {
        k.knob.setLookAndFeel (&k.look);
        k.knob.setTitle (k.title);
        // Every knob turns by vertical drag and shows no text box; its value appears only in the
        // hover read-out painted by the editor.
        k.knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        k.knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);

        // Only a non-zero mode is passed on; for 0 the slider keeps the mode it was constructed
        // with.
        if (k.knobMode != 0)
            k.knob.setKnobMode (k.knobMode);

        // The two saturation selectors and the filter selector start with a help text naming their
        // type, which the read-out appends after its caption. For example, hovering the filter
        // selector shows "Filter Type = ALL PASS".
        if (k.helpText != nullptr)
            k.knob.setHelpText (k.helpText);

        if (k.onValueChange)
            k.knob.onValueChange = k.onValueChange;

        // addChildComponent adds the knob without making it visible, so it takes part in layout
        // but stays hidden.
        if (k.visible)
            addAndMakeVisible (k.knob);
        else
            addChildComponent (k.knob);
    }

    // The colour knob is drawn by the arc look, which ignores the gradient switch; it is cleared
    // all the same so that no look ever blends its colour.
    col.disableGradient();

    // Toggles. An initial state is set before the callback is installed, so none runs yet.
    auto setTexts = [] (juce::Button& b, const char* text, const char* help)
    {
        b.setButtonText (text);

        if (help != nullptr)
            b.setHelpText (help);

        // Every toggle built through this lambda flips its own state on click. The preset arrows
        // are set up without it and do not toggle.
        b.setClickingTogglesState (true);
    };

    setTexts (button, "E", "L");
    button.setToggleState (false, juce::sendNotification);
    button.setLookAndFeel (&iconLook);
    // The callback is not installed yet, so the scope's line mode is copied by hand from the
    // starting state (false, shown as ellipse mode).
    scope.lineMode = button.getToggleState();
    button.onStateChange = [this] { onLineModeChanged(); };
    addAndMakeVisible (button);

    setTexts (glow, "Glow", nullptr);
    glow.setToggleState (true, juce::sendNotification);
    glow.setLookAndFeel (&iconLook);
    glow.onStateChange = [this] { onGlowChanged(); };
    addAndMakeVisible (glow);

    setTexts (dspbutton, "I", "O");
    dspbutton.setLookAndFeel (&selectorLook);
    // DSP starts on; its read-out says the opposite of the toggle, as the painting code notes.
    dspbutton.setToggleState (true, juce::sendNotification);
    addAndMakeVisible (dspbutton);

    setTexts (pass, "PassThru", nullptr);
    pass.setLookAndFeel (&iconLook);
    addAndMakeVisible (pass);

    // Both link toggles share the caption and the arc look and start in the button's default off
    // state.
    for (auto* link : { &linkf, &linkd })
    {
        setTexts (*link, "Link", nullptr);
        link->setLookAndFeel (&arcLook);
        addAndMakeVisible (*link);
    }

    setTexts (midside, "LR", "MS");
    midside.setToggleState (false, juce::sendNotification);
    midside.setLookAndFeel (&selectorLook);
    addAndMakeVisible (midside);

    const juce::Colour white { juce::Colours::white };

    // The logo is tinted with the scheme's primary colour, filled by the earlier applyColourScheme
    // call; the reset, save and load icons are always tinted white.
    setButtonImages (logoButton, logoImage, primaryColour);
    logoButton.onClick = [this] { onLogoClicked(); };
    addAndMakeVisible (logoButton);

    setButtonImages (resetButton, resetImage, white);
    resetButton.onClick = [this] { resetState(); };
    addAndMakeVisible (resetButton);

    setButtonImages (saveButton, saveImage, white);
    saveButton.onClick = [this] { showSavePresetDialog(); };
    addAndMakeVisible (saveButton);

    setButtonImages (loadButton, loadImage, white);
    loadButton.onClick = [this] { showLoadPresetDialog(); };
    addAndMakeVisible (loadButton);

    setTexts (fxvs, "VS", "FX");
    fxvs.setLookAndFeel (&selectorLook);
    fxvs.setToggleState (true, juce::sendNotification);
    fxvs.onClick = [this] { switchControlPage(); };
    // The page state was set before onClick existed, so this direct call applies the page for the
    // starting state.
    switchControlPage();
    addAndMakeVisible (fxvs);

    nextPresetButton.setButtonText (">");
    nextPresetButton.setLookAndFeel (&iconLook);
    nextPresetButton.onClick = [this] { onNextPresetClicked(); };
    addAndMakeVisible (nextPresetButton);

    previousPresetButton.setButtonText ("<");
    previousPresetButton.setLookAndFeel (&iconLook);
    previousPresetButton.onClick = [this] { onPreviousPresetClicked(); };
    addAndMakeVisible (previousPresetButton);

    // The meters are added here but get their starting level and gradient only after the
    // attachments are made.
    for (auto* meter : { &outputLeftMeter, &outputRightMeter, &midMeter, &sideMeter })
        addAndMakeVisible (meter);

    setTexts (hide, "UI", "VS");
    hide.setLookAndFeel (&selectorLook);
    hide.setToggleState (false, juce::sendNotification);
    hide.onClick = [this] { applyHideUi(); };
    addAndMakeVisible (hide);

    // Each attachment sets its control from the parameter at once (synchronously), so the
    // callbacks above restore the pages, the filter pair, the selector names and the scope's
    // settings from the stored values. The order matters: "hide" comes before "fxvs".
    buffAttachment = makeSliderAttachment ("buff", buff);
    colAttachment = makeSliderAttachment ("col", col);
    scaleAttachment = makeSliderAttachment ("scale", scale);
    thickAttachment = makeSliderAttachment ("thick", thick);
    glowAttachment = makeButtonAttachment ("glow", glow);
    leftphaseAttachment = makeSliderAttachment ("leftphase", leftphase);
    rightphaseAttachment = makeSliderAttachment ("rightphase", rightphase);
    widthAttachment = makeSliderAttachment ("width", width);
    delaymixAttachment = makeSliderAttachment ("delaymix", delaymix);
    delaysamAttachment = makeSliderAttachment ("delaysam", delaysam);
    delaysamrAttachment = makeSliderAttachment ("delaysamr", delaysamr);
    satAttachment = makeSliderAttachment ("sat", sat);
    satmAttachment = makeSliderAttachment ("satm", satm);
    panAttachment = makeSliderAttachment ("pan", pan);
    feedbackAttachment = makeSliderAttachment ("feedback", feedback);
    lfqAttachment = makeSliderAttachment ("lfq", lfq);
    rfqAttachment = makeSliderAttachment ("rfq", rfq);
    inputAttachment = makeSliderAttachment ("input", input);
    outputAttachment = makeSliderAttachment ("output", output);
    midvolAttachment = makeSliderAttachment ("midvol", midvol);
    sidevolAttachment = makeSliderAttachment ("sidevol", sidevol);
    filterselAttachment = makeSliderAttachment ("filtersel", filtersel);
    midselAttachment = makeSliderAttachment ("midsel", midsel);
    sidselAttachment = makeSliderAttachment ("sidsel", sidsel);
    buttonAttachment = makeButtonAttachment ("button", button);
    dspbuttonAttachment = makeButtonAttachment ("dspbutton", dspbutton);
    hideAttachment = makeButtonAttachment ("hide", hide);
    fxvsAttachment = makeButtonAttachment ("fxvs", fxvs);
    passAttachment = makeButtonAttachment ("pass", pass);
    linkfAttachment = makeButtonAttachment ("linkf", linkf);
    linkdAttachment = makeButtonAttachment ("linkd", linkd);
    midsideAttachment = makeButtonAttachment ("midside", midside);
    leftphaselpAttachment = makeSliderAttachment ("leftphaselp", leftphaselp);
    rightphaselpAttachment = makeSliderAttachment ("rightphaselp", rightphaselp);
    leftphasehpAttachment = makeSliderAttachment ("leftphasehp", leftphasehp);
    rightphasehpAttachment = makeSliderAttachment ("rightphasehp", rightphasehp);
    leftphasebpAttachment = makeSliderAttachment ("leftphasebp", leftphasebp);
    rightphasebpAttachment = makeSliderAttachment ("rightphasebp", rightphasebp);
    leftphasenotAttachment = makeSliderAttachment ("leftphasenot", leftphasenot);
    rightphasenotAttachment = makeSliderAttachment ("rightphasenot", rightphasenot);

    for (auto* meter : { &outputLeftMeter, &outputRightMeter, &midMeter, &sideMeter })
    {
        // -60 is the baseline the timer compares against. On its first tick, only meters whose
        // source level differs from -60 by more than 0.001 repaint.
        meter->levelDb = -60.0f;
        meter->useGradient = true;
    }

    // Tell the host the current scheme once more; the value itself does not change.
    if (auto* scheme = dynamic_cast<juce::AudioParameterInt*> (processorRef.valueTreeState.getParameter ("scheme")))
        scheme->setValueNotifyingHost (scheme->convertTo0to1 ((float) scheme->get()));

    // Keeps the window square while the user resizes it. The hover band, which ends at 0.82 of the
    // width, is laid out for a square editor.
    getConstrainer()->setFixedAspectRatio (1.0);
    setResizable (true, true);

    int initialWidth = 400, initialHeight = 400;

    // Without a settings store, or when a key is absent, each side falls back to 400.
    if (auto* settings = processorRef.settingsStore())
    {
        initialWidth = settings->getIntValue ("gui/width", 400);
        initialHeight = settings->getIntValue ("gui/height", 400);
    }

    setSize (initialWidth, initialHeight);
    setWantsKeyboardFocus (false);
    resized();
    // Run again once the attachments have restored the controls and the window has its final size,
    // so the colours are worked out from that restored state.
    applyColourScheme();
    // Read after setSize, so the scope gets the final width rather than the zero width it had
    // before sizing.
    scope.viewWidth = getWidth();

    // Only a complete editor may receive the audio thread's sample pairs.
    processorRef.scopeFeed.attach (*this);
}

// Stopping the timer first means no tick touches the scope or meters while the editor is being
// torn down.
Dorvaktemp24AudioProcessorEditor::~Dorvaktemp24AudioProcessorEditor()
{
    stopTimer();

    // Waits out a push already in flight: from here on the audio thread cannot reach the scope.
    processorRef.scopeFeed.detach (*this);
}

void Dorvaktemp24AudioProcessorEditor::pushScopeSample (float left, float right) noexcept
{
    // Reached from the audio thread through the feed, between attach and detach; it only hands the
    // pair to the scope's ring.
    scope.pushSample (left, right);
}

std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>
    Dorvaktemp24AudioProcessorEditor::makeSliderAttachment (const juce::String& parameterID, juce::Slider& knob)
{
    // The attachment must be kept alive in its member; destroying it unbinds the knob from the
    // parameter.
    return std::make_unique<SliderAttachment> (processorRef.valueTreeState, parameterID, knob);
}

std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>
    Dorvaktemp24AudioProcessorEditor::makeButtonAttachment (const juce::String& parameterID, juce::Button& toggle)
{
    return std::make_unique<ButtonAttachment> (processorRef.valueTreeState, parameterID, toggle);
}

void Dorvaktemp24AudioProcessorEditor::setButtonImages (juce::ImageButton& b, const juce::Image& image, juce::Colour overlay)
{
    // The button keeps its laid-out size and scales the image into it with proportions kept. An
    // alpha threshold of 0 makes a click anywhere on the button count, not just on opaque pixels.
    b.setImages (false, true, true,
                 image, 1.0f, overlay,
                 image, 1.0f, overlay.darker (1.0f),
                 image, 1.0f, overlay,
                 0.0f);
}

void Dorvaktemp24AudioProcessorEditor::timerCallback()
{
    // exchange reads and clears the flag in one step, so a flag the audio thread raises between a
    // separate read and clear cannot be lost.
    if (scope.needsRepaint.exchange (false))
        scope.repaint();

    using P = Dorvaktemp24AudioProcessor;
    // targets and sources are parallel arrays, so entry i of one must match entry i of the other;
    // reordering one alone would send each level to the wrong meter.
    meters* const targets[] = { &outputLeftMeter, &outputRightMeter, &midMeter, &sideMeter };
    const P::MeterIndex sources[] = { P::meterLeft, P::meterRight, P::meterMid, P::meterSide };

    for (int i = 0; i < 4; ++i)
    {
        // Each level is a single value read on its own, so the load asks for no ordering with
        // other data.
        const float level = processorRef.meterLevels[(size_t) sources[i]].load (std::memory_order_relaxed);

        // A level that is not a number never passes, so its meter keeps the last one.
        if (std::abs (level - targets[i]->levelDb) > 0.001f)
        {
            // For example, a change from -60 to -59.9995 is below 0.001 and skips the repaint,
            // while -60 to -59.99 (a difference of 0.01) passes.
            targets[i]->levelDb = level;
            targets[i]->repaint();
        }
    }
}
