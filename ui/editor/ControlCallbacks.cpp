#include "PluginEditor.h"

#include <array>

// The controls' callbacks. Each also runs when its parameter moves from the host, a preset or a
// state restore (the attachments set their controls synchronously), so the pages, Hide UI, the
// filter pair shown and the selector names always follow the parameters.

namespace
{
using Editor = Dorvaktemp24AudioProcessorEditor;

constexpr std::array<const char*, 5> filterTypeNames { "ALL PASS", "LOW PASS", "HIGH PASS", "BAND PASS", "NOTCH" };
constexpr std::array<const char*, 6> saturationTypeNames { "SOFT", "FOLDBACK", "RECTIFY", "POLY", "CRUSH", "SHAPER" };

std::array<juce::Component*, 8> scopePage (Editor& e)
{
    return { &e.buff, &e.col, &e.scale, &e.thick, &e.resetButton, &e.button, &e.dspbutton, &e.glow };
}

std::array<juce::Component*, 7> effectsPage (Editor& e)
{
    return { &e.feedback, &e.filtersel, &e.pan, &e.input, &e.output, &e.pass, &e.delaymix };
}

// The five knob pairs share one place in the layout; the filter type picks the one shown.
std::array<std::array<juce::Component*, 2>, 5> filterPairs (Editor& e)
{
    return { { { &e.leftphase, &e.rightphase },
               { &e.leftphaselp, &e.rightphaselp },
               { &e.leftphasehp, &e.rightphasehp },
               { &e.leftphasebp, &e.rightphasebp },
               { &e.leftphasenot, &e.rightphasenot } } };
}

// What Hide UI hides besides the filter pairs.
std::array<juce::Component*, 17> hideUiGroup (Editor& e)
{
    return { &e.width, &e.delaysam, &e.delaysamr,
             &e.outputLeftMeter, &e.outputRightMeter, &e.midMeter, &e.sideMeter,
             &e.sat, &e.satm, &e.midsel, &e.sidsel, &e.lfq, &e.rfq, &e.linkf, &e.linkd,
             &e.midvol, &e.sidevol };
}

// A knob's value as an index: truncated toward zero; -1 for anything an int cannot hold.
int indexOf (const juce::Slider& knob)
{
    const auto v = knob.getValue();
    return (v > -1.0 && v < 1.0e6) ? (int) v : -1;
}
} // namespace

void Dorvaktemp24AudioProcessorEditor::onPointsChanged()
{
    scope.setBufferSize ((int) (float) buff.getValue());
}

void Dorvaktemp24AudioProcessorEditor::onScaleChanged()
{
    scope.scopeScale = (float) scale.getValue();
}

void Dorvaktemp24AudioProcessorEditor::onThicknessChanged()
{
    scope.scopeThickness = (float) thick.getValue();
}

void Dorvaktemp24AudioProcessorEditor::showSaturationTypeName (dorvakSlider& selector)
{
    const auto v = indexOf (selector);

    if (v >= 0 && v < (int) saturationTypeNames.size())
        selector.setHelpText (saturationTypeNames[(size_t) v]);
}

void Dorvaktemp24AudioProcessorEditor::updateFilterTypeControls()
{
    const auto v = indexOf (filtersel);

    if (v < 0 || v >= (int) filterTypeNames.size())
        return;

    filtersel.setHelpText (filterTypeNames[(size_t) v]);

    if (hide.getToggleState())
        return;

    const auto pairs = filterPairs (*this);

    for (size_t i = 0; i < pairs.size(); ++i)
        for (auto* knob : pairs[i])
            knob->setVisible (i == (size_t) v);
}

void Dorvaktemp24AudioProcessorEditor::onLineModeChanged()
{
    scope.lineMode = button.getToggleState();
}

void Dorvaktemp24AudioProcessorEditor::onGlowChanged()
{
    scope.glowOff = glow.getToggleState();
}

void Dorvaktemp24AudioProcessorEditor::switchControlPage()
{
    const auto effects = fxvs.getToggleState();

    for (auto* c : scopePage (*this))
        c->setVisible (! effects);

    for (auto* c : effectsPage (*this))
        c->setVisible (effects);

    midside.setVisible (effects);
}

void Dorvaktemp24AudioProcessorEditor::applyHideUi()
{
    if (hide.getToggleState())
    {
        // Hide UI brings the scope page up, one pass of the message loop later. The page switch
        // is decided when that pass comes, not now: while the editor opens, "fxvs" is restored
        // after "hide", and a blind toggle would then invert the stored page and tell the host.
        if (fxvs.getToggleState())
        {
            juce::MessageManager::callAsync ([safeFxvs = juce::Component::SafePointer<juce::Button> (&fxvs)]
            {
                if (safeFxvs != nullptr && safeFxvs->getToggleState())
                    safeFxvs->setToggleState (false, juce::sendNotification);
            });
        }

        for (auto* c : hideUiGroup (*this))
            c->setVisible (false);

        for (const auto& pair : filterPairs (*this))
            for (auto* knob : pair)
                knob->setVisible (false);

        return;
    }

    for (auto* c : hideUiGroup (*this))
        c->setVisible (true);

    // No mode hides these two; shown again all the same, as they always have been.
    saveButton.setVisible (true);
    loadButton.setVisible (true);

    updateFilterTypeControls();
}

void Dorvaktemp24AudioProcessorEditor::onLogoClicked()
{
    // A browser that cannot be opened is no reason to skip the logo.
    juce::URL (JucePlugin_ManufacturerWebsite).launchInDefaultBrowser();

    auto& player = processorRef.logoPlayer;

    // While the sound still plays, a click only opens the page.
    if (! player.isPlaying())
    {
        player.stop();
        player.setPosition (0.0);
        player.start();
    }
}

void Dorvaktemp24AudioProcessorEditor::onNextPresetClicked()
{
    stepPreset (+1);
    repaint();
    applyColourScheme();
}

void Dorvaktemp24AudioProcessorEditor::onPreviousPresetClicked()
{
    stepPreset (-1);
    repaint();
    applyColourScheme();
}
