#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Stand-ins for the four looks until their own classes arrive; each draws as the framework's
// default look.
class dorvakLNFV2 : public juce::LookAndFeel_V4 {};
class dorvakLNFV3 : public juce::LookAndFeel_V4 {};
class dorvakLNFV4 : public juce::LookAndFeel_V4 {};
class dorvakLNFV5 : public juce::LookAndFeel_V4 {};
