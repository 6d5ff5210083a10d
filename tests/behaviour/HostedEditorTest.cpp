#include "HostedPlugin.h"
#include "Renders.h"
#include "ScreenDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

// The built bundle as a host runs it: JUCE's VST3 hosting, the editor in a real window on the
// display, audio running on its own thread all along. Only the screen and the host's view of
// the parameters are looked at.
namespace
{
void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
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
    runMessageLoop (1500);
    const juce::Rectangle<int> onScreen (origin.x, origin.y, 400, 400);
    const auto opened = screen.capture (onScreen);
    saveRender (opened, "host/editor-window.png");

    // The plug-in drew its own window: mostly its dark background, not the empty display.
    int background = 0;
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 400; x += 4)
            background += opened.getPixelAt (x, y) == juce::Colour (0xFF1F1F1F) ? 1 : 0;
    EXPECT_GT (background, 100 * 100 / 3);

    // Resting on the PTS knob shows its read-out in the band above the bottom row.
    screen.moveTo (origin + juce::Point<int> (200, 367));
    runMessageLoop (500);
    const auto hovered = screen.capture (onScreen);
    saveRender (hovered, "host/editor-window-hover.png");
    EXPECT_GT (pixelsDiffering (opened, hovered, { 0, 300, 400, 30 }), 50) << "no read-out appeared";

    // A click on UI/VS turns Hide UI on, and the host sees the parameter move.
    screen.moveTo (origin + juce::Point<int> (372, 20));
    runMessageLoop (200);
    screen.click();
    for (int i = 0; i < 20 && hide->getValue() < 0.5f; ++i)
        runMessageLoop (50);
    EXPECT_EQ (hide->getValue(), 1.0f);
    saveRender (screen.capture (onScreen), "host/editor-window-hidden.png");

    // Closing the view while blocks keep coming.
    const auto blocksBefore = audio.blocks.load();
    screen.moveTo ({ 5, 5 });
    window.removeChildComponent (editor.get());
    editor.reset();
    window.removeFromDesktop();
    runMessageLoop (300);
    EXPECT_GT (audio.blocks.load(), blocksBefore) << "audio kept running";
}
