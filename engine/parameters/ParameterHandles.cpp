/*
 * Binds every ParameterHandles field to the atomic value that JUCE keeps for one parameter ID.
 * Each lookup happens once, at construction, so later reads are plain atomic loads. The pointers
 * point into the state passed in, so that state must outlive the handles.
 */
#include "ParameterHandles.h"

#include "ParameterIDs.h"

namespace
{
// Returns whatever pointer JUCE gives back. The check runs only in debug builds, so every ID
// passed here must be one that createParameterLayout registers.
std::atomic<float>* raw (juce::AudioProcessorValueTreeState& state, const char* id)
{
    auto* value = state.getRawParameterValue (id);
    jassert (value != nullptr); // every ID here is in the layout
    return value;
}
} // namespace

// Each initialiser pairs a field with its ID. Some field names differ from their IDs (passThrough
// takes "pass", dspButton takes "dspbutton"), so search by ID when tracing a parameter.
ParameterHandles::ParameterHandles (juce::AudioProcessorValueTreeState& s)
    : filterType (raw (s, ParamIDs::filtersel)),
      leftAllPass (raw (s, ParamIDs::leftphase)),
      rightAllPass (raw (s, ParamIDs::rightphase)),
      leftQ (raw (s, ParamIDs::lfq)),
      rightQ (raw (s, ParamIDs::rfq)),
      width (raw (s, ParamIDs::width)),
      delayLeft (raw (s, ParamIDs::delaysam)),
      delayRight (raw (s, ParamIDs::delaysamr)),
      delayMix (raw (s, ParamIDs::delaymix)),
      sideSatAmount (raw (s, ParamIDs::sat)),
      midSatAmount (raw (s, ParamIDs::satm)),
      pan (raw (s, ParamIDs::pan)),
      midSatType (raw (s, ParamIDs::midsel)),
      sideSatType (raw (s, ParamIDs::sidsel)),
      feedback (raw (s, ParamIDs::feedback)),
      inputGain (raw (s, ParamIDs::input)),
      outputGain (raw (s, ParamIDs::output)),
      midGain (raw (s, ParamIDs::midvol)),
      sideGain (raw (s, ParamIDs::sidevol)),
      linkFilter (raw (s, ParamIDs::linkf)),
      linkDelay (raw (s, ParamIDs::linkd)),
      leftLowPass (raw (s, ParamIDs::leftphaselp)),
      rightLowPass (raw (s, ParamIDs::rightphaselp)),
      leftHighPass (raw (s, ParamIDs::leftphasehp)),
      rightHighPass (raw (s, ParamIDs::rightphasehp)),
      leftBandPass (raw (s, ParamIDs::leftphasebp)),
      rightBandPass (raw (s, ParamIDs::rightphasebp)),
      leftNotch (raw (s, ParamIDs::leftphasenot)),
      rightNotch (raw (s, ParamIDs::rightphasenot)),
      dspButton (raw (s, ParamIDs::dspbutton)),
      passThrough (raw (s, ParamIDs::pass)),
      midSide (raw (s, ParamIDs::midside))
{
}
