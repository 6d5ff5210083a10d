#include "PluginEditor.h"
#include "PresetLibrary.h"

// The preset browser: stepping through the preset folder, the Load and Save dialogs and Reset.
// Reading and writing a preset file is the processor's business; this side picks the file and
// keeps the name that the read-outs show.

juce::File Dorvaktemp24AudioProcessorEditor::getPresetFolder()
{
    // When the documents folder cannot be determined, the names go onto the empty File.
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("VST3 Presets")
        .getChildFile ("Brannoch")
        .getChildFile ("Quelvane");
}

bool Dorvaktemp24AudioProcessorEditor::presetFileNameLess (const juce::File& a, const juce::File& b)
{
    return presetLibrary::nameLess (a, b);
}

void Dorvaktemp24AudioProcessorEditor::stepPreset (int delta)
{
    const auto folder = getPresetFolder();

    if (! folder.exists())
        return;

    const auto files = presetLibrary::list (folder);

    if (files.isEmpty())
        return;

    const auto current = presetLibrary::positionOf (files, currentPresetName);
    const auto next = presetLibrary::stepFrom (current, files.size(), delta);

    // With a single file there is nowhere to go, whether or not it is the current preset.
    if (next == current)
        return;

    const auto& file = files.getReference (next);
    processorRef.loadPresetFile (file);

    // Named even when the file did not parse, so that the next step moves on past it.
    currentPresetName = file.getFileNameWithoutExtension();
}

void Dorvaktemp24AudioProcessorEditor::showLoadPresetDialog()
{
    juce::FileChooser chooser ("Load Preset", getPresetFolder(), presetLibrary::wildcard);

    if (chooser.browseForFileToOpen())
    {
        processorRef.loadPresetFile (chooser.getResult());
        currentPresetName = processorRef.getCurrentPresetName();
    }

    // Also after a cancel: a scheme that the host changed meanwhile shows now.
    applyColourScheme();
}

void Dorvaktemp24AudioProcessorEditor::showSavePresetDialog()
{
    const auto folder = getPresetFolder();

    if (! folder.exists() && folder.createDirectory().failed())
        return;

    juce::FileChooser chooser ("Save Preset", folder, presetLibrary::wildcard);

    if (chooser.browseForFileToSave (true))
    {
        processorRef.savePresetFile (chooser.getResult());
        currentPresetName = processorRef.getCurrentPresetName();
    }
}

void Dorvaktemp24AudioProcessorEditor::resetState()
{
    // Each knob returns to its parameter's default, which its attachment installed as the
    // double-click value. Asynchronous: the knob shows the value at once, its parameter and
    // callback follow on the message thread.
    auto resetKnobs = [] (std::initializer_list<dorvakSlider*> knobs)
    {
        for (auto* knob : knobs)
            if (knob->isDoubleClickReturnEnabled())
                knob->setValue (knob->getDoubleClickReturnValue(), juce::sendNotificationAsync);
    };

    resetKnobs ({ &buff, &col, &scale, &thick, &leftphase, &rightphase, &width, &delaysam, &delaysamr,
                  &delaymix, &sat, &satm, &midsel, &sidsel, &pan });

    button.setToggleState (false, juce::sendNotification);
    glow.setToggleState (true, juce::sendNotification);
    dspbutton.setToggleState (false, juce::sendNotification);
    pass.setToggleState (true, juce::sendNotification);
    linkf.setToggleState (false, juce::sendNotification);
    linkd.setToggleState (false, juce::sendNotification);
    midside.setToggleState (false, juce::sendNotification);

    resetKnobs ({ &filtersel, &feedback, &lfq, &rfq, &input, &output, &midvol, &sidevol,
                  &leftphaselp, &rightphaselp, &leftphasehp, &rightphasehp,
                  &leftphasebp, &rightphasebp, &leftphasenot, &rightphasenot });

    // Hide UI, the page, the colour scheme and the processor's current preset stay as they are.
    currentPresetName = "INIT";
    scope.colourCycle = false;
    applyColourScheme();
}
