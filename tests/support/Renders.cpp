/*
 * Paints components into software images and, when asked, writes the images out as PNG files.
 */
#include "Renders.h"

#include <gtest/gtest.h>

juce::Image renderComponent (juce::Component& component, int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    component.setBounds (0, 0, width, height);

    {
        // The Graphics is scoped so that painting has finished before the image is returned.
        juce::Graphics g (image);
        component.paintEntireComponent (g, false);
    }

    return image;
}

void saveRender (const juce::Image& image, const juce::String& relativePath)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUELVANE_RENDER_DIR", {});

    if (folder.isEmpty())
        return;

    const auto file = juce::File (folder).getChildFile (relativePath);
    file.getParentDirectory().createDirectory();
    // FileOutputStream appends to an existing file, so any earlier render is deleted first.
    file.deleteFile();

    juce::FileOutputStream out (file);

    if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
        ADD_FAILURE() << "could not write " << file.getFullPathName();
}
