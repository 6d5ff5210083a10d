#include "HostedPlugin.h"
#include "Renders.h"
#include "ScreenDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

// The built bundle as a host runs it: JUCE's VST3 hosting, the editor in a real window on the
// display, audio running on its own thread all along. Only the screen and the host's view of
// the parameters are looked at.
namespace
{
// Runs the message loop until the condition holds. The display server and the audio thread keep
// their own pace, so each step waits for what it needs rather than for a set time; the bound on
// the number of turns only keeps a broken build from hanging the suite.
bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    for (int turn = 0; turn < 2000 && ! condition(); ++turn)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    return condition();
}

juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const char* name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (100) == name)
            return p;
    return nullptr;
}

int pixelsDiffering (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return count;
}

struct AudioThread
{
    explicit AudioThread (juce::AudioPluginInstance& p) : plugin (p)
    {
        thread = std::thread ([this]
        {
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;
            long long n = 0;
            while (! stop.load())
            {
                for (int i = 0; i < 256; ++i, ++n)
                    for (int ch = 0; ch < 2; ++ch)
                        buffer.setSample (ch, i, 0.4f * std::sin (0.03f * (float) n * (float) (ch + 1)));
                plugin.processBlock (buffer, midi);
                ++blocks;
                std::this_thread::sleep_for (std::chrono::milliseconds (5));
            }
        });
    }

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};
} // namespace

TEST (HostedEditor, OpensShowsReadoutsTakesAClickAndClosesWhileAudioRuns)
{
    ScreenDriver screen;
    if (! screen.isAvailable())
        GTEST_SKIP() << "needs a display with the XTest extension (run under xvfb-run)";

    auto plugin = hosted::instantiate (48000.0, 256);
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 256);
    auto* hide = parameterNamed (*plugin, "Hide");
    ASSERT_NE (hide, nullptr);
    ASSERT_EQ (hide->getValue(), 0.0f);

    AudioThread audio (*plugin);

    const juce::Point<int> origin (100, 100);
    juce::Component window;
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    ASSERT_EQ (editor->getWidth(), 400);
    window.setSize (editor->getWidth(), editor->getHeight());
    window.addAndMakeVisible (*editor);
    window.setTopLeftPosition (origin);
    window.addToDesktop (0);
    window.setVisible (true);

    screen.moveTo ({ 5, 5 });   // away from the window
    const juce::Rectangle<int> onScreen (origin.x, origin.y, 400, 400);

    // The plug-in drew its own window: mostly its dark background, not the empty display.
    const auto mostlyBackground = [] (const juce::Image& image)
    {
        int background = 0;
        for (int y = 0; y < 400; y += 4)
            for (int x = 0; x < 400; x += 4)
                background += image.getPixelAt (x, y) == juce::Colour (0xFF1F1F1F) ? 1 : 0;
        return background > 100 * 100 / 3;
    };
    juce::Image opened;
    EXPECT_TRUE (runMessageLoopUntil ([&] { return mostlyBackground (opened = screen.capture (onScreen)); }));
    saveRender (opened, "host/editor-window.png");

    // Resting on the PTS knob shows its read-out in the band above the bottom row.
    screen.moveTo (origin + juce::Point<int> (200, 367));
    juce::Image hovered;
    EXPECT_TRUE (runMessageLoopUntil ([&]
    {
        hovered = screen.capture (onScreen);
        return pixelsDiffering (opened, hovered, { 0, 300, 400, 30 }) > 50;
    })) << "no read-out appeared";
    saveRender (hovered, "host/editor-window-hover.png");

    // A click on UI/VS turns Hide UI on, and the host sees the parameter move. The display
    // delivers the pointer's move before the press, so the click lands on the button.
    screen.moveTo (origin + juce::Point<int> (372, 20));
    screen.click();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return hide->getValue() >= 0.5f; }));
    EXPECT_EQ (hide->getValue(), 1.0f);
    saveRender (screen.capture (onScreen), "host/editor-window-hidden.png");

    // Closing the view while blocks keep coming.
    const auto blocksBefore = audio.blocks.load();
    screen.moveTo ({ 5, 5 });
    window.removeChildComponent (editor.get());
    editor.reset();
    window.removeFromDesktop();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return audio.blocks.load() > blocksBefore + 10; })) << "audio kept running";
}
