#pragma once

#include "PluginProcessor.h"
#include "ScopeFeed.h"
#include "dorvakLNFV2.h"
#include "dorvakLNFV3.h"
#include "dorvakLNFV4.h"
#include "dorvakLNFV5.h"
#include "dorvakSlider.h"
#include "meters.h"
#include "vscope.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The plug-in's window: 31 knobs and 11 toggles bound to the parameters, the vector scope behind
// them, four level meters, colour schemes, hover read-outs, two pages of controls and a preset
// browser. The class is split by concern across the files of this folder.
//
// The engine reaches the scope through the processor's scopeFeed: the editor attaches itself once
// it is complete and detaches before any member goes, so the audio thread never meets a
// half-destroyed editor.
//
// Controls and settings are public so that tests can reach every one of them by name.
class Dorvaktemp24AudioProcessorEditor : public juce::AudioProcessorEditor,
                                         public juce::Timer,
                                         public ScopeSink
{
public:
    explicit Dorvaktemp24AudioProcessorEditor (Dorvaktemp24AudioProcessor&);
    ~Dorvaktemp24AudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Every 33 ms: repaints the scope when the feed flagged it and moves the meters that changed.
    void timerCallback() override;

    // Audio thread: one sample pair into the scope's ring.
    void pushScopeSample (float left, float right) noexcept override;

    // --- Construction helpers -------------------------------------------------------------------
    // An ID that the parameter state does not define gives an attachment that binds nothing.
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> makeSliderAttachment (const juce::String& parameterID, juce::Slider& knob);
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> makeButtonAttachment (const juce::String& parameterID, juce::Button& toggle);

    // --- Control callbacks and pages ------------------------------------------------------------
    void onPointsChanged();
    void onScaleChanged();
    void onThicknessChanged();
    void showSaturationTypeName (dorvakSlider& selector);
    void updateFilterTypeControls();
    void onLineModeChanged();
    void onGlowChanged();
    void switchControlPage();
    void applyHideUi();
    void onLogoClicked();
    void onNextPresetClicked();
    void onPreviousPresetClicked();

    // --- Layout and window size -----------------------------------------------------------------
    void saveWindowSize();

    // --- Painting and hover read-outs -----------------------------------------------------------
    // Each read-out routine draws only while its control is under the pointer (or held), into the
    // band above bandLimit, and then repaints the editor so that the text follows the value.
    void paintReadouts (juce::Graphics&);
    void drawHoverText (juce::Graphics&, juce::Component& control, int bandLimit, const juce::String& text);
    void drawHoverValueText (juce::Graphics&, juce::Component& control, int bandLimit, const juce::String& prefix, const juce::String& suffix);
    void drawHoverPercent (juce::Graphics&, juce::Slider& knob, int bandLimit, const juce::String& prefix);
    void drawHoverHelpText (juce::Graphics&, juce::Component& control, int bandLimit, const juce::String& text);
    void drawHoverToggleText (juce::Graphics&, juce::Button& toggle, int bandLimit, const juce::String& textOn, const juce::String& textOff);

    // --- Colour schemes -------------------------------------------------------------------------
    void applyColourScheme();
    void applyWidgetColours();
    // The image drawn as a silhouette: overlay when normal and pressed, half as bright on hover.
    static void setButtonImages (juce::ImageButton&, const juce::Image&, juce::Colour overlay);

    // --- Preset browsing and reset --------------------------------------------------------------
    static juce::File getPresetFolder();
    static bool presetFileNameLess (const juce::File& a, const juce::File& b);
    void stepPreset (int delta);
    void showLoadPresetDialog();
    void showSavePresetDialog();
    void resetState();

    // --- Members, in construction order ---------------------------------------------------------
    juce::String currentPresetName { "1NIT" };

    juce::Typeface::Ptr bahnschriftTypeface;
    juce::Typeface::Ptr quinquefiveTypeface;

    // The looks come before every control, so each outlives the controls that wear it.
    dorvakLNFV2 selectorLook;
    dorvakLNFV3 discLook;
    dorvakLNFV4 iconLook;
    dorvakLNFV5 arcLook;

    vscope scope;

    meters outputLeftMeter;
    meters outputRightMeter;
    meters midMeter;
    meters sideMeter;

    dorvakSlider buff, col, scale, thick, leftphase, rightphase, width, delaymix, delaysam, delaysamr,
        sat, satm, midsel, sidsel, pan, feedback, filtersel, lfq, rfq, input, output, midvol, sidevol,
        leftphaselp, rightphaselp, leftphasehp, rightphasehp, leftphasebp, rightphasebp, leftphasenot,
        rightphasenot;

    juce::ToggleButton button, hide, dspbutton, fxvs, pass, linkf, linkd, midside, glow,
        nextPresetButton, previousPresetButton;

    juce::ImageButton logoButton, resetButton, loadButton, saveButton;

    juce::Image backgroundImage, logoImage, resetImage, loadImage, saveImage;

    // Declared after the controls, so every attachment is released before its control.
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    std::unique_ptr<SliderAttachment> buffAttachment, scaleAttachment, colAttachment, thickAttachment,
        leftphaseAttachment, rightphaseAttachment, widthAttachment, delaymixAttachment,
        delaysamAttachment, delaysamrAttachment, satAttachment, satmAttachment, midselAttachment,
        sidselAttachment, panAttachment, feedbackAttachment, filterselAttachment, lfqAttachment,
        rfqAttachment, inputAttachment, outputAttachment, midvolAttachment, sidevolAttachment,
        leftphaselpAttachment, rightphaselpAttachment, leftphasehpAttachment, rightphasehpAttachment,
        leftphasebpAttachment, rightphasebpAttachment, leftphasenotAttachment, rightphasenotAttachment;

    std::unique_ptr<ButtonAttachment> buttonAttachment, hideAttachment, dspbuttonAttachment,
        fxvsAttachment, passAttachment, linkfAttachment, linkdAttachment, midsideAttachment,
        glowAttachment;

    Dorvaktemp24AudioProcessor& processorRef;

    // Colour roles; applyColourScheme fills all but darkGrey from the selected scheme.
    juce::Colour primaryColour { 0xFFFFFFFF };
    juce::Colour trackColour { 0xFFFFFFFF };
    juce::Colour tickColour { 0xFFFFFFFF };
    juce::Colour toggleOnColour { 0xFFFFFFFF };
    juce::Colour labelColour { 0xFFFFFFFF };
    juce::Colour scopeKnobColour { 0xFF8FBC8F };
    juce::Colour knobColour { 0xFF8FBC8F };
    juce::Colour delayOutlineColour { 0xFF9ACD32 };
    juce::Colour highlightColour { 0xFF6495ED };
    juce::Colour switchTextColour { 0xFFFFA500 };
    juce::Colour imageColour { 0xFFFFFFFF };
    juce::Colour scopeColour { 0xFFFFFFFF };
    juce::Colour versionTextColour { 0xFFFFFF00 };
    juce::Colour backgroundColour = juce::Colours::black.brighter (0.14f);   // darkGrey
    juce::Colour darkGrey = juce::Colours::black.brighter (0.14f);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Dorvaktemp24AudioProcessorEditor)
};
