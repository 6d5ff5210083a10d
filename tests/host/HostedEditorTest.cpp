#include "HostedPlugin.h"

#include <gtest/gtest.h>

// The editor as a host opens it: through the bundle's own view, with audio running while it is
// open and after it has closed.
TEST (HostedEditor, OpensAtTheDefaultSizeAndClosesWhileAudioRuns)
{
    auto plugin = hosted::instantiate (48000.0, 256);
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->hasEditor());
    plugin->prepareToPlay (48000.0, 256);

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;

    auto process = [&] (int blocks)
    {
        for (int b = 0; b < blocks; ++b)
        {
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (ch, i, 0.3f * std::sin ((float) (b * 256 + i) * 0.05f + (float) ch));

            plugin->processBlock (buffer, midi);
        }
    };

    for (int opening = 0; opening < 3; ++opening)
    {
        SCOPED_TRACE ("opening " + std::to_string (opening));
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getWidth(), 400);
        EXPECT_EQ (editor->getHeight(), 400);

        process (20);   // the logo and the output reach the open editor's scope
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        process (5);

        editor.reset();
        process (5);
    }

    plugin->releaseResources();
}
