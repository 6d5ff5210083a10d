#include "AudioThread.h"
#include "ParameterIDs.h"
#include "ParameterLayout.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>


namespace
{
using Values = std::array<float, numParameters>;

Values valuesOf (Dorvaktemp24AudioProcessor& processor)
{
    Values values {};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = processor.valueTreeState.getRawParameterValue (parameterTable()[i].id)->load();
    return values;
}

// Presets written by the processor itself with both links on and every parameter moved.
std::vector<juce::File> linkedPresets (const juce::File& folder, int count)
{
    ProcessorHarness source (48000.0, 64);
    juce::Random random (5);
    std::vector<juce::File> files;

    for (int p = 0; p < count; ++p)
    {
        for (const auto& spec : parameterTable())
        {
            auto* parameter = source.processor.valueTreeState.getParameter (spec.id);
            const auto isLink = juce::String (spec.id) == ParamIDs::linkf || juce::String (spec.id) == ParamIDs::linkd;
            parameter->setValueNotifyingHost (isLink ? 1.0f : random.nextFloat());
        }
        source.processBlocks (2, ProcessorHarness::silence); // the links bring the right-hand values over

        files.push_back (folder.getChildFile ("linked" + juce::String (p) + ".dorvakQV"));
        source.processor.savePresetFile (files.back());
    }
    return files;
}
} // namespace

// The editor loads presets on the message thread while the audio thread writes the links back:
// every load leaves exactly the values a load into an idle processor gives, after any number of
// blocks. Just before every other load a left knob moves, so that the audio thread has right-hand
// values to write around the load.
TEST (PresetLoadThreads, LoadsStickWhileAudioRunsWithTheLinksOn)
{
    const auto folder = juce::File::createTempFile ("quelvane-presets");
    ASSERT_TRUE (folder.createDirectory());
    const auto presets = linkedPresets (folder, 20);

    std::vector<Values> expected;
    for (const auto& file : presets)
    {
        ProcessorHarness idle (48000.0, 64);
        idle.processor.loadPresetFile (file);
        expected.push_back (valuesOf (idle.processor));
        ASSERT_EQ (idle.processor.getCurrentPresetName(), file.getFileNameWithoutExtension());
    }

    ProcessorHarness h (48000.0, 64);
    AudioThread audio (h.processor, 64);

    for (int round = 0; round < 300; ++round)
    {
        if (round % 2 == 1)
        {
            h.set (ParamIDs::leftphasebp, (float) (200 + 31 * round));
            h.set (ParamIDs::delaysam, 0.25f * (float) round);
        }

        const auto index = (size_t) round % presets.size();
        h.processor.loadPresetFile (presets[index]);
        audio.waitForBlocks (round % 4);

        const auto values = valuesOf (h.processor);
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ (values[i], expected[index][i]) << parameterTable()[i].id << " after load " << round;
    }

    folder.deleteRecursively();
}
