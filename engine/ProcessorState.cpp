#include "PluginProcessor.h"

void Dorvaktemp24AudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void Dorvaktemp24AudioProcessor::setStateInformation (const void*, int) {}

void Dorvaktemp24AudioProcessor::loadPresetFile (const juce::File&) {}
void Dorvaktemp24AudioProcessor::savePresetFile (const juce::File&) {}
juce::String Dorvaktemp24AudioProcessor::getCurrentPresetName() const { return {}; }
