/*
 * Drives a hosted VST3 plug-in's audio processor one block at a time, calling it directly rather
 * than through JUCE's hosting layer. The constructor finds the IComponent through JUCE's
 * extensions visitor, queries it for IAudioProcessor and records the VST3 parameter ids in the
 * host's order. process() builds input and output change lists from the by-value Queue and Changes
 * types, fills a fixed signal and calls the processor once. It then maps every point the plug-in
 * wrote back to a position in those ids. The destructor releases the reference the constructor
 * took.
 */
#include "DirectBlocks.h"

// The SDK's interfaces have no virtual destructors by design: objects go through release().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#pragma GCC diagnostic ignored "-Wshadow"
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace Steinberg;

// Owned by value, never by reference count: the plug-in only uses them during process().
template <typename Interface>
struct Unshared : Interface
{
    // Reports no interface for any id and clears the out pointer. addRef and release do nothing
    // and return 1 because each object belongs to the stack frame of process().
    tresult PLUGIN_API queryInterface (const TUID, void** object) override
    {
        *object = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
};

struct Queue final : Unshared<Vst::IParamValueQueue>
{
    explicit Queue (Vst::ParamID idIn) : id (idIn) {}

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return (int32) points.size(); }

    tresult PLUGIN_API getPoint (int32 index, int32& offset, Vst::ParamValue& value) override
    {
        // Out-of-range indices, negative ones included, are rejected without touching offset or
        // value.
        if (index < 0 || index >= getPointCount())
            return kInvalidArgument;
        offset = points[(size_t) index].first;
        value = points[(size_t) index].second;
        return kResultTrue;
    }

    tresult PLUGIN_API addPoint (int32 offset, Vst::ParamValue value, int32& index) override
    {
        // Points are appended in call order, without sorting by offset or merging, so every point
        // the plug-in adds stays visible in the order it added them.
        index = getPointCount();
        points.emplace_back (offset, value);
        return kResultTrue;
    }

    Vst::ParamID id;
    std::vector<std::pair<int32, Vst::ParamValue>> points;
};

struct Changes final : Unshared<Vst::IParameterChanges>
{
    int32 PLUGIN_API getParameterCount() override { return (int32) queues.size(); }

    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        return index >= 0 && index < getParameterCount() ? queues[(size_t) index].get() : nullptr;
    }

    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID& id, int32& index) override
    {
        // Each call appends a new queue even when the id is already present, so two changes of one
        // parameter make two queues.
        index = getParameterCount();
        queues.push_back (std::make_unique<Queue> (id));
        return queues.back().get();
    }

    std::vector<std::unique_ptr<Queue>> queues;
};
} // namespace
#pragma GCC diagnostic pop

struct DirectBlocks::Impl
{
    Vst::IAudioProcessor* processor = nullptr;
    std::vector<Vst::ParamID> ids;
    int blockSize = 0;
    juce::AudioBuffer<float> input, output;
};

DirectBlocks::DirectBlocks (juce::AudioPluginInstance& prepared, int blockSize)
    : impl (std::make_unique<Impl>())
{
    impl->blockSize = blockSize;
    impl->input.setSize (2, blockSize);
    impl->output.setSize (2, blockSize);

    // Only parameters JUCE hosts as VST3 parameters are kept, and their string ids are read as
    // numbers, so ids[n] is the ParamID of the n-th such parameter.
    for (auto* parameter : prepared.getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            impl->ids.push_back ((Vst::ParamID) hosted->getParameterID().getLargeIntValue());

    struct ComponentOf final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        Vst::IComponent* component = nullptr;
    } visitor;
    prepared.getExtensions (visitor);

    auto* component = visitor.component;
    void* processor = nullptr;
    // A successful queryInterface holds a reference under VST3 counting, which the destructor
    // releases. On failure processor stays null and process() returns no edits.
    if (component == nullptr || component->queryInterface (Vst::IAudioProcessor::iid, &processor) != kResultOk)
        ADD_FAILURE() << "the component offers no audio processor";
    impl->processor = static_cast<Vst::IAudioProcessor*> (processor);
}

DirectBlocks::~DirectBlocks()
{
    if (impl->processor != nullptr)
        impl->processor->release();
}

std::vector<DirectBlocks::Edit> DirectBlocks::process (const std::vector<Edit>& changes)
{
    std::vector<Edit> edits;
    if (impl->processor == nullptr)
        return edits;

    Changes in, out;
    for (const auto& change : changes)
    {
        int32 index = 0;
        // change.parameter must be a valid index into ids; each change becomes a one-point queue
        // at offset 0, the block's first sample.
        in.addParameterData (impl->ids[(size_t) change.parameter], index)->addPoint (0, change.normalised, index);
    }

    // The signal restarts at sample 0 on every call, so each block gets the same input: 0.25 *
    // sin(0.05 i + ch), with the second channel one radian ahead.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < impl->blockSize; ++i)
            impl->input.setSample (ch, i, 0.25f * std::sin (0.05f * (float) i + (float) ch));

    Vst::AudioBusBuffers inputBus, outputBus;
    inputBus.numChannels = outputBus.numChannels = 2;
    float* inputs[] = { impl->input.getWritePointer (0), impl->input.getWritePointer (1) };
    float* outputs[] = { impl->output.getWritePointer (0), impl->output.getWritePointer (1) };
    inputBus.channelBuffers32 = inputs;
    outputBus.channelBuffers32 = outputs;

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = impl->blockSize;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    data.inputParameterChanges = &in;
    data.outputParameterChanges = &out;

    // Any result other than kResultTrue is recorded as a non-fatal failure, and the output queues
    // are still read.
    EXPECT_EQ (impl->processor->process (data), kResultTrue);

    for (const auto& queue : out.queues)
    {
        // An id absent from ids maps to ids.size(), one past the last position.
        const auto found = std::find (impl->ids.begin(), impl->ids.end(), queue->id);
        for (const auto& point : queue->points)
            edits.push_back ({ (int) std::distance (impl->ids.begin(), found), point.second });
    }
    return edits;
}

const juce::AudioBuffer<float>& DirectBlocks::output() const
{
    return impl->output;
}
