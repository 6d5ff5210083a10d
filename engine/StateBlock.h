#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The host state block: the parameter tree in JUCE's binary tree format.
namespace StateBlock
{
// No state of ours comes near this; anything larger is not one of our blocks.
inline constexpr size_t maxBytes = 1 << 20;

// Deepest nesting accepted (our tree has two levels).
inline constexpr int maxDepth = 16;

// The tree at the start of the block, or an invalid tree when the block does not hold one whole
// well-formed tree. Trailing bytes after the tree are ignored.
juce::ValueTree read (const void* data, size_t numBytes);
} // namespace StateBlock
