#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

// Calls the bundle's VST3 audio processor directly, as a host's audio thread does, with parameter
// queues of our own in both directions: every edit the plug-in sends back is seen, whether or not
// it changes a value (JUCE's hosting layer folds unchanged ones away). The instance must have been
// prepared by JUCE's hosting, which activates the component; nothing else may process it meanwhile.
class DirectBlocks
{
public:
    DirectBlocks (juce::AudioPluginInstance& prepared, int blockSize);
    ~DirectBlocks();

    struct Edit
    {
        int parameter;     // position in the host's parameter list
        double normalised;
    };

    // One block of a quiet signal with these changes at its start; returns the edits the plug-in
    // sent back during it, in the order it sent them.
    std::vector<Edit> process (const std::vector<Edit>& changes);

    // What the last block put out.
    const juce::AudioBuffer<float>& output() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
