#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <optional>

// Turns a parameter tree read from outside (host state, preset file) into the tree to install.
namespace ParameterTreeMerge
{
// The number a stored "value" holds, when it holds a finite one: numbers and booleans as they
// are, text only when all of it (spaces aside) spells a number. Anything else yields nothing.
std::optional<double> finiteNumber (const juce::var& value);

// Brings a finite value into the parameter's range, as the parameter would hold it.
using Limiter = std::function<double (const juce::String& id, double value)>;

// A copy of base (a full tree of the parameter state) in which every parameter that incoming
// names in a "PARAM" child with a finite "value" takes that value, limited to its range.
// Whatever incoming lacks, or holds no finite number for, keeps base's value; its unknown IDs,
// other children and root type are dropped. The result always has base's type; it is an
// invalid tree when incoming sets no parameter of base at all, since such a tree (another
// plug-in's, or bytes that merely happen to read as a tree) is no state of ours.
juce::ValueTree merge (const juce::ValueTree& incoming, const juce::ValueTree& base, const Limiter& limit);
} // namespace ParameterTreeMerge
