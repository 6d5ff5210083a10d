/*
 * Finds the built VST3 bundle from the module path, asks JUCE's VST3 format to describe it, and
 * creates an instance from that description, recording each failure as a non-fatal test failure.
 */
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace hosted
{
juce::File bundle()
{
    // Contents/x86_64-linux/Quelvane.so inside the bundle folder.
    return juce::File (QUELVANE_MODULE_PATH).getParentDirectory().getParentDirectory().getParentDirectory();
}

std::unique_ptr<juce::PluginDescription> describe()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle().getFullPathName());

    if (found.size() != 1)
    {
        ADD_FAILURE() << "expected one plug-in in " << bundle().getFullPathName() << ", found " << found.size();
        return {};
    }
    // removeAndReturn takes the description out of the OwnedArray, so it is not deleted along with
    // found.
    return std::unique_ptr<juce::PluginDescription> (found.removeAndReturn (0));
}

std::unique_ptr<juce::AudioPluginInstance> instantiate (double sampleRate, int blockSize)
{
    const auto description = describe();
    if (description == nullptr)
        return {};

    juce::AudioPluginFormatManager manager;
    manager.addFormat (new juce::VST3PluginFormat());

    juce::String error;
    auto instance = manager.createPluginInstance (*description, sampleRate, blockSize, error);
    // A failed creation is recorded with JUCE's error text, and the null instance is still
    // returned.
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}
} // namespace hosted
