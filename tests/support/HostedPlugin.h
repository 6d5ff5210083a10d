#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Loads the built Quelvane.vst3 bundle the way a host does: JUCE's VST3 hosting, nothing of ours.
namespace hosted
{
juce::File bundle();
std::unique_ptr<juce::PluginDescription> describe();
std::unique_ptr<juce::AudioPluginInstance> instantiate (double sampleRate = 48000.0, int blockSize = 512);
} // namespace hosted
