#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The host state block: the parameter tree in JUCE's binary tree format.
namespace StateBlock
{
// Our state is under 2 KB; anything far larger is not one of our blocks. The bound also keeps
// the cost of reading a crafted block small: every distinct name in it becomes one of JUCE's
// pooled identifiers, and adding to that pool costs more the larger it is.
inline constexpr size_t maxBytes = 64 * 1024;

// Deepest nesting accepted (our tree has two levels).
inline constexpr int maxDepth = 16;

// The tree at the start of the block, or an invalid tree when the block does not hold one whole
// well-formed tree. Trailing bytes after the tree are ignored.
juce::ValueTree read (const void* data, size_t numBytes);
} // namespace StateBlock
