#pragma once

#include <juce_core/juce_core.h>

#include <string>

// The settings store's file and its set-aside siblings, under the scratch HOME that the test main
// sets (so looked up only once the tests run), and their bytes as they are on disk.
namespace settingsFiles
{
inline juce::File store()
{
    return juce::File ("~/Dorvak/Quelvane/Quelvane.settings");
}

// The n-th name a damaged file is set aside under.
inline juce::File setAside (int n = 1)
{
    return store().getSiblingFile ("Quelvane.settings.damaged" + (n > 1 ? "-" + juce::String (n) : juce::String()));
}

inline bool write (const juce::File& file, const std::string& bytes)
{
    return file.replaceWithData (bytes.data(), bytes.size());
}

inline std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { static_cast<const char*> (block.getData()), block.getSize() };
}
} // namespace settingsFiles
