/*
 * Gives the state tests parameter snapshots and hand-made input: valuesOf, defaultsWith and
 * expectValues all walk parameterTable() in the same order, so index i of any of their vectors
 * names the same parameter. setAwayFromDefaults moves the live processor through the host path,
 * paramTree and blockOf build state data by hand, and ScratchFolder owns a temporary directory for
 * one test.
 */
#include "StateFixtures.h"

#include "ParameterLayout.h"

#include <gtest/gtest.h>

namespace fixtures
{
std::vector<float> valuesOf (Dorvaktemp24AudioProcessor& processor)
{
    std::vector<float> values;
    for (const auto& spec : parameterTable())
        values.push_back (processor.valueTreeState.getRawParameterValue (spec.id)->load());
    return values;
}

void setAwayFromDefaults (Dorvaktemp24AudioProcessor& processor)
{
    int index = 0;
    for (const auto& spec : parameterTable())
    {
        auto* parameter = processor.valueTreeState.getParameter (spec.id);
        // Spread over the range; the two ends suit the two-state switches. A value that the
        // parameter would round to its default is replaced by the far end.
        auto normalised = std::fmod (0.29f + 0.37f * (float) index++, 1.0f);
        const auto plain = parameter->convertFrom0to1 (normalised);
        // A step of 0.37 from 0.29 gives 0.29, 0.66, then 0.03 (1.03 wrapped); a parameter whose
        // normalised default is 0.7 turns down 0.66 and gets 0.0 instead.
        if (std::abs (normalised - parameter->getDefaultValue()) < 0.2f || juce::exactlyEqual (plain, spec.defaultValue))
            normalised = parameter->getDefaultValue() < 0.5f ? 1.0f : 0.0f;
        parameter->setValueNotifyingHost (normalised);
    }
}

std::vector<float> defaultsWith (const std::map<juce::String, float>& values)
{
    std::vector<float> result;
    for (const auto& spec : parameterTable())
    {
        const auto found = values.find (spec.id);
        result.push_back (found != values.end() ? found->second : spec.defaultValue);
    }
    return result;
}

void expectValues (const std::vector<float>& actual, const std::vector<float>& expected, const juce::String& context)
{
    // The assertion leaves the function on a size mismatch, before expected[i] could be read past
    // its end.
    ASSERT_EQ (actual.size(), expected.size()) << context;
    // The tolerance is relative above magnitude 1: an expected 2000 allows 0.2, an expected 0.5
    // allows 1e-4.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR (actual[i], expected[i], 1.0e-4f * std::max (1.0f, std::abs (expected[i])))
            << context << ": " << parameterTable()[i].id;
}

juce::ValueTree paramTree (const std::vector<std::pair<const char*, juce::var>>& entries, const char* rootType)
{
    juce::ValueTree tree (rootType);
    for (const auto& [id, value] : entries)
    {
        juce::ValueTree child ("PARAM");
        child.setProperty ("id", id, nullptr);
        child.setProperty ("value", value, nullptr);
        tree.appendChild (child, nullptr);
    }
    return tree;
}

juce::MemoryBlock blockOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream stream (block, false);
    tree.writeToStream (stream);
    // Flushed before the block is returned, so every byte written is in it.
    stream.flush();
    return block;
}

ScratchFolder::ScratchFolder()
    : folder (juce::File::createTempFile ("quelvane-state"))
{
    // createTempFile only picks an unused name; the directory itself is made here.
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}
} // namespace fixtures
