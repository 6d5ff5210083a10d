/*
 * Parses a host state block's XML wrapper and decodes the base64 text of its IComponent child into
 * component; the helpers locate the trailing record, and withComponent packs a changed component
 * back into an otherwise identical block.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstring>
#include <memory>
#include <string_view>

// The plug-in's own part of a host state block: the framework's VST3 client appends its private
// record to it, ending in an 8-byte size and the record's name.
struct ComponentState
{
    std::unique_ptr<juce::XmlElement> hostState;
    juce::MemoryBlock component;

    explicit ComponentState (const juce::MemoryBlock& state)
        : hostState (juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
    {
        if (auto* element = hostState != nullptr ? hostState->getChildByName ("IComponent") : nullptr)
            component.fromBase64Encoding (element->getAllSubText());
    }

    static constexpr std::string_view recordName = "JUCEPrivateData";

    bool hasPrivateRecord() const
    {
        const auto size = component.getSize();
        // The name is 15 bytes and the size 8, so a component of 23 bytes or fewer holds no
        // record.
        return size > recordName.size() + sizeof (juce::uint64)
            && std::memcmp (static_cast<const char*> (component.getData()) + size - recordName.size(), recordName.data(), recordName.size()) == 0;
    }

    // The 8-byte size sits just before the name: a 100-byte component gives offset 77.
    size_t privateSizeOffset() const { return component.getSize() - recordName.size() - sizeof (juce::uint64); }

    juce::MemoryBlock withComponent (const juce::MemoryBlock& replacement) const
    {
        // Works on a copy, leaving hostState as parsed; needs hostState non-null with an
        // IComponent child.
        juce::XmlElement copy (*hostState);
        auto* element = copy.getChildByName ("IComponent");
        element->deleteAllTextElements();
        element->addTextElement (replacement.toBase64Encoding());
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (copy, block);
        return block;
    }
};
