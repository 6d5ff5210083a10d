#pragma once

#include "PluginEditor.h"
#include "PostedMessages.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <memory>

// A processor with an editor opened on it the way the framework opens one, and the settings keys
// of the window size cleared first so that every test starts from the default size.
class EditorTest : public testing::Test
{
protected:
    EditorTest()
    {
        if (auto* settings = harness.processor.settingsStore())
        {
            settings->removeValue ("gui/width");
            settings->removeValue ("gui/height");
        }
    }

    ~EditorTest() override { close(); }

    Dorvaktemp24AudioProcessorEditor& open()
    {
        close();
        editor.reset (dynamic_cast<Dorvaktemp24AudioProcessorEditor*> (harness.processor.createEditorIfNeeded()));
        EXPECT_NE (editor, nullptr);
        return *editor;
    }

    void close() { editor.reset(); }

    juce::PropertiesFile& settings() { return *harness.processor.settingsStore(); }

    // Lets posted messages (clicks, async updates) arrive.
    static void runMessages() { deliverPostedMessages(); }

    // A right-button press and release, as the knob sees it from the mouse.
    static void rightClick (dorvakSlider& knob)
    {
        const juce::ModifierKeys right { juce::ModifierKeys::rightButtonModifier };
        const juce::Time now; // the knob takes no timing from a click
        const juce::Point<float> at { 5.0f, 5.0f };
        const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), at, right,
                                  juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                  juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                  juce::MouseInputSource::defaultTiltY, &knob, &knob, now, at, now, 1, false);
        knob.mouseDown (e);
        knob.mouseUp (e);
    }

    ProcessorHarness harness;
    std::unique_ptr<Dorvaktemp24AudioProcessorEditor> editor;
};
