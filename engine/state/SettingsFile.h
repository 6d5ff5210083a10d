#pragma once

#include <juce_core/juce_core.h>

// The settings store's file, checked before JUCE's store reads it. That reader is given the
// file's bytes as they are, and malformed UTF-8 makes it read past the end of its text: a file
// torn by a crash or a disk error would do that on every opening of the editor.
namespace SettingsFile
{
// JUCE's reader first looks at no more than the first 8 KB of a file, and can cut a character
// there; the whole file stays within that. The store holds the window size, about 150 bytes.
inline constexpr juce::int64 maxBytes = 8192;

// The names tried in turn for a file set aside: "<name>.damaged", "<name>.damaged-2", and so on.
inline constexpr int maxSetAsideNames = 100;

// Whether JUCE's reader can be given the file: a regular file of at most maxBytes that is
// well-formed UTF-8 with no NUL, in the plain document form that presets are held to.
bool isSound (const juce::File& file);

// The same check of the file's bytes.
bool isSoundText (const void* bytes, size_t size);

// Leaves the store nothing it must not read at this path. Nothing there, or a sound file, stays
// as it is; anything else is moved beside it under the first of the names above that is free,
// never replacing an earlier one, so that nothing is lost and the store starts empty. Returns
// false when it could not be moved.
bool setAsideIfDamaged (const juce::File& file);
} // namespace SettingsFile
