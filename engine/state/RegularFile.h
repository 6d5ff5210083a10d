#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Files whose bytes are read whole before anything parses them: presets and the settings file.
namespace RegularFile
{
// The bytes of a regular file of at most maxBytes, or nothing when the path names anything else
// (a FIFO or device would block or never end, so the kind is decided without opening it), the
// file is larger, or it cannot be read.
std::optional<juce::MemoryBlock> read (const juce::File& file, juce::int64 maxBytes);
} // namespace RegularFile
