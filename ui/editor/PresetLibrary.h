#pragma once

#include <juce_core/juce_core.h>

// Where the preset browser finds its files and how it orders and steps through them. Nothing is
// cached: every call looks at the folder as it is now, so files added or removed by hand show up
// at the next step.
namespace presetLibrary
{
// The filter of the folder listing and of both file dialogs.
inline constexpr const char* wildcard = "*.dorvakQV";

// True when a's name without extension sorts below b's, letter case ignored.
bool nameLess (const juce::File& a, const juce::File& b);

// The folder's own preset files (not those of its subfolders, and no folder named like a preset),
// in preset order. Names that differ only in letter case are put in a fixed order among themselves
// so that repeated listings agree and stepping never skips or repeats one of them.
juce::Array<juce::File> list (const juce::File& presetFolder);

// Index of the first file whose name without extension equals name exactly (case-sensitive),
// else 0.
int positionOf (const juce::Array<juce::File>& files, const juce::String& name);

// The position reached from position by delta steps over count files, wrapping at both ends.
int stepFrom (int position, int count, int delta);
} // namespace presetLibrary
