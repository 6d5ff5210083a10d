#include "BenchmarkRig.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The built bundle loaded through JUCE's VST3 hosting, as a host runs it: set up on the message
// thread, processBlock from the worker thread, the wrapper's edits reaching the host.

namespace
{
std::unique_ptr<juce::AudioPluginInstance> instantiate (int blockSize)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    // Contents/x86_64-linux/Quelvane.so inside the bundle folder; QUELVANE_MODULE names another
    // build's module, so that two builds can be measured side by side under the same load.
    const auto module = juce::SystemStats::getEnvironmentVariable ("QUELVANE_MODULE", QUELVANE_MODULE_PATH);
    const auto bundle = juce::File (module).getParentDirectory().getParentDirectory().getParentDirectory();
    format.findAllTypesForFile (found, bundle.getFullPathName());
    if (found.size() != 1)
        return {};

    juce::AudioPluginFormatManager manager;
    manager.addFormat (new juce::VST3PluginFormat());
    juce::String error;
    return manager.createPluginInstance (*found[0], rig::sampleRate, blockSize, error);
}

// Instances are kept until the message loop has stopped: the hosting's Linux run loop can still
// dispatch a file-descriptor callback for an instance deleted while the loop runs, and crash.
std::vector<std::unique_ptr<juce::AudioPluginInstance>> retired;

juce::AudioProcessorParameter* parameterNamed (juce::AudioProcessor& plugin, const char* name)
{
    for (auto* p : plugin.getParameters())
        if (p->getName (100) == name)
            return p;
    return nullptr;
}

void processBlock (benchmark::State& state, rig::Preset preset)
{
    const auto blockSize = static_cast<int> (state.range (0));

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::String problem;
    rig::onMessageThread ([&]
    {
        plugin = instantiate (blockSize);
        if (plugin == nullptr)
        {
            problem = "the bundle did not load";
            return;
        }

        plugin->prepareToPlay (rig::sampleRate, blockSize);
        for (const auto& s : rig::settingsFor (preset))
        {
            if (auto* p = parameterNamed (*plugin, s.name))
                p->setValueNotifyingHost (p->getValueForText (juce::String (s.value)));
            else
                problem = juce::String ("no parameter ") + s.name;
        }
    });

    if (problem.isEmpty())
        rig::measure (state, blockSize, [&] (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
        {
            plugin->processBlock (buffer, midi);
        });
    else
        state.SkipWithError (problem.toRawUTF8());

    rig::onMessageThread ([&]
    {
        if (plugin != nullptr)
            plugin->releaseResources();
        retired.push_back (std::move (plugin));
    });
}
} // namespace

int main (int argc, char** argv)
{
    rig::registerAll ("hosted", processBlock);
    return rig::runOnWorkerThread (argc, argv, [] { retired.clear(); });
}
