#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

enum class ParameterKind
{
    plainFloat,  // AudioParameterFloat from minimum, maximum and default (interval 0.01, linear)
    rangedFloat, // AudioParameterFloat from an explicit skewed range
    integer      // AudioParameterInt
};

struct ParameterSpec
{
    const char* id;
    const char* name;
    ParameterKind kind;
    float minimum;
    float maximum;
    float defaultValue;
    float interval = 0.0f; // rangedFloat only
    float skew = 1.0f;     // rangedFloat only
};

inline constexpr int numParameters = 42;

// The one table of parameters, in the order the host lists them.
const std::array<ParameterSpec, numParameters>& parameterTable();

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
