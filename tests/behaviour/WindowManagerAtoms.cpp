#include <X11/Xlib.h>

#include <cstdlib>
#include <initializer_list>

// JUCE looks up several window-manager atoms only if they exist and then uses some of them
// unchecked. A bare virtual display with no window manager has none of them yet, so the first
// window JUCE opens fails with BadAtom. Creating them before JUCE opens the display gives it the
// same names a desktop session would. The connection stays open for the whole run: a display
// server with no clients left resets and forgets the atoms again.
namespace
{
Display* const display = std::getenv ("DISPLAY") != nullptr ? XOpenDisplay (nullptr) : nullptr;

const bool atomsCreated = []
{
    if (display == nullptr)
        return false;

    for (auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                        "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                        "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE_SKIP_TASKBAR" })
        XInternAtom (display, name, False);

    XSync (display, False);
    return true;
}();
} // namespace
