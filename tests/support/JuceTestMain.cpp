#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test binary that touches JUCE runs with a message manager, and with HOME pointed at a
// scratch folder so that settings and presets never land in the real user's home.
int main (int argc, char** argv)
{
    const auto home = juce::File::createTempFile ("quelvane-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    testing::InitGoogleTest (&argc, argv);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        result = RUN_ALL_TESTS();
    }

    home.deleteRecursively();
    return result;
}
