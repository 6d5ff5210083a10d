#pragma once

#include <juce_core/juce_core.h>

// Collects the framework's assertion failures while it lives. Sanitizer builds report them
// through juce::Logger; optimised builds compile them out, so there it never sees one.
class FrameworkAssertions final : public juce::Logger
{
public:
    FrameworkAssertions() : previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~FrameworkAssertions() override { juce::Logger::setCurrentLogger (previous); }

    static constexpr bool reported = JUCE_LOG_ASSERTIONS != 0;

    juce::StringArray failures;

private:
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure"))
            failures.add (message);
    }

    juce::Logger* previous;
};
