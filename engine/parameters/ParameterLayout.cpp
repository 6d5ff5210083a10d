/*
 * Builds the parameter layout from one constexpr table of specs, where each row gives an ID,
 * display name, kind, range and default. makeParameter turns one row into a JUCE float or int
 * parameter, and createParameterLayout does that for every row in table order. parameterTable
 * exposes the same rows to other code, so the list and its order live in one place. Every
 * parameter is given ID version 1.
 */
#include "ParameterLayout.h"

#include "ParameterIDs.h"

namespace
{
using K = ParameterKind;

// All-pass frequencies span 20 Hz to 20 kHz in 1 Hz steps, and a skew below 1 gives more of the
// control's travel to low frequencies. With skew 0.35, normalised 0.5 maps to 20 + 19980 ×
// 0.5^(1/0.35), which is about 20 + 19980 × 0.138, or roughly 2.78 kHz.
constexpr ParameterSpec allPass (const char* id, const char* name, float def) { return { id, name, K::rangedFloat, 20.0f, 20000.0f, def, 1.0f, 0.35f }; }
// Skew 0.2 pushes the midpoint further down: 0.5^(1/0.2) is 1/32, so normalised 0.5 lands near 20
// + 19980/32, about 644 Hz.
constexpr ParameterSpec filterHz (const char* id, const char* name, float def) { return { id, name, K::rangedFloat, 20.0f, 20000.0f, def, 1.0f, 0.2f }; }
// Delays run from 0 to 250 ms in 0.01 ms steps. With skew 0.32, normalised 0.5 gives about 250 ×
// 0.5^3.125, roughly 28.6 ms.
constexpr ParameterSpec delayMs (const char* id, const char* name) { return { id, name, K::rangedFloat, 0.0f, 250.0f, 0.0f, 0.01f, 0.32f }; }

// There must be exactly numParameters rows. std::array accepts fewer initialisers and
// value-initialises the rest with a null ID, while more fail to compile. Row order is the order
// the host lists parameters in, so inserting or moving a row shifts the indices the host sees.
constexpr std::array<ParameterSpec, numParameters> table {{
    { ParamIDs::buff,   "Buffer",        K::plainFloat, 0.0f,  4096.0f, 1024.0f },
    { ParamIDs::col,    "Colour",        K::plainFloat, 0.0f,  1.0f,    0.0f },
    { ParamIDs::scale,  "Scale",         K::plainFloat, 0.01f, 1.0f,    0.16f },
    { ParamIDs::thick,  "Thickness",     K::plainFloat, 1.0f,  5.0f,    2.0f },
    { ParamIDs::scheme, "Colour Scheme", K::integer,    1.0f,  8.0f,    1.0f },
    { ParamIDs::button, "Line/Ellipse",  K::integer,    0.0f,  1.0f,    0.0f },
    { ParamIDs::glow,   "Glow",          K::integer,    0.0f,  1.0f,    1.0f },
    { ParamIDs::lfq,    "Left Filter Q",  K::plainFloat, 0.3f, 10.0f, 0.3f },
    { ParamIDs::rfq,    "Right Filter Q", K::plainFloat, 0.3f, 10.0f, 0.3f },
    { ParamIDs::width,  "Width",          K::plainFloat, 0.0f, 2.0f,  1.0f },
    allPass  (ParamIDs::leftphase,     "Left Filter",        20000.0f),
    allPass  (ParamIDs::rightphase,    "Right Filter",       20000.0f),
    filterHz (ParamIDs::leftphaselp,   "Left Filter LP",     20000.0f),
    filterHz (ParamIDs::rightphaselp,  "Right Filter LP",    20000.0f),
    filterHz (ParamIDs::leftphasehp,   "Left Filter HP",     20.0f),
    filterHz (ParamIDs::rightphasehp,  "Right Filter HP",    20.0f),
    filterHz (ParamIDs::leftphasebp,   "Left Filter BP",     700.0f),
    filterHz (ParamIDs::rightphasebp,  "Right Filter BP",    700.0f),
    filterHz (ParamIDs::leftphasenot,  "Left Filter Notch",  700.0f),
    filterHz (ParamIDs::rightphasenot, "Right Filter Notch", 700.0f),
    delayMs  (ParamIDs::delaysam,      "Delay Left"),
    delayMs  (ParamIDs::delaysamr,     "Delay Right"),
    { ParamIDs::delaymix,  "Delay Mix",           K::plainFloat, 0.0f,  1.0f, 1.0f },
    { ParamIDs::pan,       "Pan",                 K::plainFloat, -1.0f, 1.0f, 0.0f },
    { ParamIDs::input,     "Input Gain",          K::plainFloat, 0.0f,  2.0f, 1.0f },
    { ParamIDs::output,    "Output Gain",         K::plainFloat, 0.0f,  2.0f, 1.0f },
    { ParamIDs::midvol,    "Mid Gain",            K::plainFloat, 0.0f,  2.0f, 1.0f },
    { ParamIDs::sidevol,   "Side Gain",           K::plainFloat, 0.0f,  2.0f, 1.0f },
    { ParamIDs::feedback,  "Feedback",            K::plainFloat, 0.0f,  1.0f, 0.0f },
    { ParamIDs::filtersel, "Filter Type",         K::integer,    0.0f,  4.0f, 0.0f },
    { ParamIDs::sat,       "Side Saturation",     K::plainFloat, 0.0f,  10.0f, 0.0f },
    { ParamIDs::satm,      "Mid Saturation",      K::plainFloat, 0.0f,  10.0f, 0.0f },
    { ParamIDs::midsel,    "Mid Saturation Type", K::integer,    0.0f,  5.0f, 0.0f },
    { ParamIDs::sidsel,    "Side Saturation Type", K::integer,   0.0f,  5.0f, 0.0f },
    { ParamIDs::hpfilq,    "HPFilQ",              K::plainFloat, 0.3f,  20.0f, 0.3f },
    { ParamIDs::dspbutton, "DSP Button",          K::integer,    0.0f,  1.0f, 0.0f },
    { ParamIDs::midside,   "Mid/Side",            K::integer,    0.0f,  1.0f, 0.0f },
    { ParamIDs::hide,      "Hide",                K::integer,    0.0f,  1.0f, 0.0f },
    { ParamIDs::fxvs,      "Scope / FX",          K::integer,    0.0f,  1.0f, 0.0f },
    { ParamIDs::pass,      "Passthough",          K::integer,    0.0f,  1.0f, 1.0f },
    { ParamIDs::linkf,     "Link Filter",         K::integer,    0.0f,  1.0f, 0.0f },
    { ParamIDs::linkd,     "Link Delay",          K::integer,    0.0f,  1.0f, 0.0f },
}};

// plainFloat ignores the spec's interval and skew and uses JUCE's minimum/maximum/default
// constructor. integer truncates minimum, maximum and default to int, so those rows must hold
// whole numbers.
std::unique_ptr<juce::RangedAudioParameter> makeParameter (const ParameterSpec& spec)
{
    const juce::ParameterID id { spec.id, 1 };

    switch (spec.kind)
    {
        case K::plainFloat:
            return std::make_unique<juce::AudioParameterFloat> (id, spec.name, spec.minimum, spec.maximum, spec.defaultValue);

        case K::rangedFloat:
            return std::make_unique<juce::AudioParameterFloat> (id, spec.name,
                                                                juce::NormalisableRange<float> (spec.minimum, spec.maximum, spec.interval, spec.skew),
                                                                spec.defaultValue);

        case K::integer:
            return std::make_unique<juce::AudioParameterInt> (id, spec.name, (int) spec.minimum, (int) spec.maximum, (int) spec.defaultValue);
    }

    return {};
}
} // namespace

// Hands out a reference to the single static table, which lives for the whole program.
const std::array<ParameterSpec, numParameters>& parameterTable()
{
    return table;
}

// Each call creates new parameter objects, and the returned layout owns them.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    parameters.reserve (table.size());

    for (const auto& spec : table)
        parameters.push_back (makeParameter (spec));

    // Moves every unique_ptr into the layout; the emptied vector is discarded on return.
    return { std::make_move_iterator (parameters.begin()), std::make_move_iterator (parameters.end()) };
}
