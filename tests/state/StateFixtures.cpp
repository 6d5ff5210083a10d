#include "StateFixtures.h"

#include "ParameterLayout.h"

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
        // Spread over the range; the two ends suit the two-state switches.
        auto normalised = std::fmod (0.29f + 0.37f * (float) index++, 1.0f);
        if (std::abs (normalised - parameter->getDefaultValue()) < 0.2f)
            normalised = parameter->getDefaultValue() < 0.5f ? 1.0f : 0.0f;
        parameter->setValueNotifyingHost (normalised);
    }
}

std::map<juce::String, float> changes (const std::vector<float>& before, const std::vector<float>& after)
{
    std::map<juce::String, float> changed;
    for (size_t i = 0; i < before.size(); ++i)
        if (! juce::exactlyEqual (before[i], after[i]))
            changed[parameterTable()[i].id] = after[i];
    return changed;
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
    stream.flush();
    return block;
}

ScratchFolder::ScratchFolder()
    : folder (juce::File::createTempFile ("quelvane-state"))
{
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.deleteRecursively();
}
} // namespace fixtures
