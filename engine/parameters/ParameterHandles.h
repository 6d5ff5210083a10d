/*
 * Declares one raw atomic pointer for each parameter the engine reads. The constructor fills them
 * all, and readers load through them each block without any lookup.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// The parameters the engine reads every block, looked up by ID once so that the audio thread
// never searches the parameter state by string.
struct ParameterHandles
{
    // The fields point at values the state owns, and nothing here refreshes them, so the state
    // must outlive this object.
    explicit ParameterHandles (juce::AudioProcessorValueTreeState& state);

    // Filter type is held as a float from 0 to 4. readSnapshot truncates it to pick all-pass,
    // low-pass, high-pass, band-pass or notch.
    std::atomic<float>* filterType;
    std::atomic<float>* leftAllPass;
    std::atomic<float>* rightAllPass;
    std::atomic<float>* leftQ;
    std::atomic<float>* rightQ;
    std::atomic<float>* width;
    std::atomic<float>* delayLeft;
    std::atomic<float>* delayRight;
    std::atomic<float>* delayMix;
    std::atomic<float>* sideSatAmount;
    std::atomic<float>* midSatAmount;
    std::atomic<float>* pan;
    std::atomic<float>* midSatType;
    std::atomic<float>* sideSatType;
    std::atomic<float>* feedback;
    std::atomic<float>* inputGain;
    std::atomic<float>* outputGain;
    std::atomic<float>* midGain;
    std::atomic<float>* sideGain;
    // The link switches are integer parameters stored as 0 or 1, and the engine treats exactly 1
    // as on.
    std::atomic<float>* linkFilter;
    std::atomic<float>* linkDelay;
    std::atomic<float>* leftLowPass;
    std::atomic<float>* rightLowPass;
    std::atomic<float>* leftHighPass;
    std::atomic<float>* rightHighPass;
    std::atomic<float>* leftBandPass;
    std::atomic<float>* rightBandPass;
    std::atomic<float>* leftNotch;
    std::atomic<float>* rightNotch;
    // readSnapshot reads dspButton and passThrough inverted: a stored 1 makes dspActive and
    // passThroughOff false.
    std::atomic<float>* dspButton;
    std::atomic<float>* passThrough;
    std::atomic<float>* midSide;
};
