#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Preset files: the parameter tree as an XML document (UTF-8, lines wrapped at 60 columns,
// CR LF line ends, root "Param" with one "PARAM" element per parameter).
namespace PresetFile
{
// A preset of ours is about 2 KB; larger files are not read at all (each distinct name in a
// document becomes one of JUCE's pooled identifiers, whose cost grows with their number).
inline constexpr juce::int64 maxBytes = 64 * 1024;

// The tree a preset document holds, or an invalid tree when the bytes are not such a document.
juce::ValueTree parse (const juce::MemoryBlock& bytes);

// The tree in a preset file, or an invalid tree when the file is missing, not a regular file,
// too large, unreadable or not a preset document.
juce::ValueTree read (const juce::File& file);

// Writes the tree as a preset document through a temporary file beside the target, which then
// replaces it; on any failure the target is left as it was. Returns whether the file was written.
bool write (const juce::ValueTree& tree, const juce::File& file);

// The name shown for the preset at this full path: the last path component without its
// extension, or "INIT" when the path is empty, not absolute, or names nothing that exists.
juce::String nameFromPath (const juce::String& path);
} // namespace PresetFile
