#pragma once

#include "PluginProcessor.h"

#include <map>
#include <utility>
#include <vector>

// Helpers for the state and preset tests: parameter snapshots and hand-made trees and blocks.
namespace fixtures
{
// Every parameter's plain value, in the order of the parameter table.
std::vector<float> valuesOf (Dorvaktemp24AudioProcessor& processor);

// Moves every parameter to a legal value away from its default, through the host path, so that
// a reset to defaults would be noticed as well as a stray change.
void setAwayFromDefaults (Dorvaktemp24AudioProcessor& processor);

// Every parameter's default in the order of the parameter table, with the given values instead
// for the IDs named: what a restore of a tree holding just those values leaves.
std::vector<float> defaultsWith (const std::map<juce::String, float>& values = {});

// Each value equal to the expected one up to the parameters' own rounding.
void expectValues (const std::vector<float>& actual, const std::vector<float>& expected, const juce::String& context);

// A tree of the given root type with one "PARAM" child per entry ("id", "value").
juce::ValueTree paramTree (const std::vector<std::pair<const char*, juce::var>>& entries, const char* rootType = "Param");

// The tree in JUCE's binary tree format, as a state block.
juce::MemoryBlock blockOf (const juce::ValueTree& tree);

// A scratch folder of the test's own, deleted with the object.
struct ScratchFolder
{
    ScratchFolder();
    ~ScratchFolder();
    juce::File folder;
};
} // namespace fixtures
