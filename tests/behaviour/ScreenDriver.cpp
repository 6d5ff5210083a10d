/*
 * Drives the real X display: it captures screen pixels, warps the pointer and injects button
 * clicks. Impl opens its own display connection and loads the XTest library at run time, and
 * isAvailable reports whether both succeeded. Callers check isAvailable first, because capture,
 * moveTo and click use the connection and function pointer without testing them.
 */
#include "ScreenDriver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

struct ScreenDriver::Impl
{
    using FakeButton = int (*) (Display*, unsigned int, int, unsigned long);

    Display* display = XOpenDisplay (nullptr);
    // Loaded at run time rather than linked, so a missing libXtst makes isAvailable false instead
    // of stopping the program.
    void* xtest = dlopen ("libXtst.so.6", RTLD_NOW);
    // Null when the library failed to load or lacks the symbol.
    FakeButton fakeButton = xtest != nullptr ? reinterpret_cast<FakeButton> (dlsym (xtest, "XTestFakeButtonEvent")) : nullptr;

    ~Impl()
    {
        if (display != nullptr)
            XCloseDisplay (display);
        if (xtest != nullptr)
            dlclose (xtest);
    }
};

ScreenDriver::ScreenDriver() : impl (std::make_unique<Impl>()) {}
ScreenDriver::~ScreenDriver() = default;

bool ScreenDriver::isAvailable() const
{
    return impl->display != nullptr && impl->fakeButton != nullptr;
}

juce::Image ScreenDriver::capture (juce::Rectangle<int> area) const
{
    // The image starts cleared, and that blank image is what a failed XGetImage returns.
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    auto* d = impl->display;
    auto* x = XGetImage (d, DefaultRootWindow (d), area.getX(), area.getY(), (unsigned) area.getWidth(),
                         (unsigned) area.getHeight(), AllPlanes, ZPixmap);
    if (x == nullptr)
        return image;

    // Works at any depth: each pixel goes through the screen's colour map.
    const auto colourmap = DefaultColormap (d, DefaultScreen (d));
    for (int py = 0; py < area.getHeight(); ++py)
    {
        // One XColor per pixel of the row, so each row needs a single XQueryColors round trip.
        std::vector<XColor> row ((size_t) area.getWidth());
        for (int px = 0; px < area.getWidth(); ++px)
            row[(size_t) px].pixel = XGetPixel (x, px, py);
        XQueryColors (d, colourmap, row.data(), area.getWidth());
        // XColor channels are 16-bit, so the high byte is kept, e.g. 0xFFFF becomes 0xFF.
        for (int px = 0; px < area.getWidth(); ++px)
            image.setPixelAt (px, py, juce::Colour ((juce::uint8) (row[(size_t) px].red >> 8),
                                                    (juce::uint8) (row[(size_t) px].green >> 8),
                                                    (juce::uint8) (row[(size_t) px].blue >> 8)));
    }

    XDestroyImage (x);
    return image;
}

void ScreenDriver::moveTo (juce::Point<int> p) const
{
    auto* d = impl->display;
    // With source window None the pointer moves to absolute root-window coordinates, whatever its
    // current position.
    XWarpPointer (d, None, DefaultRootWindow (d), 0, 0, 0, 0, p.x, p.y);
    // XSync waits until the server has handled the request, so the move has happened when this
    // returns.
    XSync (d, False);
}

void ScreenDriver::click() const
{
    // Button 1 pressed then released with zero delay.
    impl->fakeButton (impl->display, 1, True, 0);
    impl->fakeButton (impl->display, 1, False, 0);
    XSync (impl->display, False);
}
