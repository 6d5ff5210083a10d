#pragma once

#include "PluginEditor.h"

#include <functional>

// Tests that need windows or the pointer run only where a display is.
inline bool haveDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

// Puts the editor in a window of its own and holds a mouse button on one control at a time,
// through the window's own event entry, so the real pointer (shared by every test on the
// display) is never moved. A held button counts as "over or dragging" wherever the pointer is.
struct HeldPointer
{
    explicit HeldPointer (Dorvaktemp24AudioProcessorEditor& e) : editor (e)
    {
        editor.setTopLeftPosition (700, 500);
        editor.addToDesktop (0);
        editor.setVisible (true);
    }

    ~HeldPointer() { editor.removeFromDesktop(); }

    void event (juce::Point<float> at, juce::ModifierKeys mods)
    {
        time += 1000;   // far apart: no two presses make a double click
        editor.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation, time);
    }

    // Runs check while the button is held on the control, then lets go without clicking it.
    void holdOn (juce::Component& control, const std::function<void()>& check)
    {
        const auto at = editor.getLocalPoint (&control, control.getLocalBounds().getCentre()).toFloat();
        event (at, {});
        event (at, juce::ModifierKeys::leftButtonModifier);
        check();

        control.setEnabled (false);   // a button let go while disabled does not click
        event (at, {});
        control.setEnabled (true);
    }

    Dorvaktemp24AudioProcessorEditor& editor;
    juce::int64 time = 1000000;
};
