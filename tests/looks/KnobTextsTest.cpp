#include "KnobTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct DelayCase
{
    double milliseconds;
    const char* value;
    const char* note;
};

TEST (KnobTexts, DelayShowsHertzBelowTenMillisecondsAndANoteUpToThirty)
{
    const DelayCase cases[] = {
        { 0.0,    "0 ms",      "" },     // the default: no note
        { 2.5,    "400 hz",    "G4" },
        { 10.0,   "10 ms",     "G2" },   // 100 Hz
        { 30.0,   "30 ms",     "C1" },   // 33 Hz
        { 30.01,  "30.01 ms",  "" },
        { 0.05,   "20000 hz",  "" },     // note 135: above MIDI's range
        { 0.08,   "12500 hz",  "G9" },   // note 127, the last one
        { 12.5,   "12.5 ms",   "D#2" },  // 80 Hz
        { 250.0,  "250 ms",    "" },
        { 0.3,    "3333 hz",   "G#7" },  // 3333.3 Hz shown whole
        { -1.0,   "-1 ms",     "" },
        { 1.0e-12, "2147483647 hz", "" },  // far below the knob's step: held at the largest int
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (KnobTexts::delayValue (c.milliseconds), c.value) << c.milliseconds;
        EXPECT_EQ (KnobTexts::delayNoteName (c.milliseconds), c.note) << c.milliseconds;
    }
}

struct WidthCase
{
    double value, minimum, maximum;
    const char* text;
};

TEST (KnobTexts, WidthMapsItsRangeOntoPlusMinusHundredAndReadsMonoAtZero)
{
    const WidthCase cases[] = {
        { 0.0,   0.0, 2.0, "Mono" },
        { 0.5,   0.0, 2.0, "-50 %" },
        { 1.0,   0.0, 2.0, "0 %" },
        { 2.0,   0.0, 2.0, "100 %" },
        { 0.999, 0.0, 2.0, "0 %" },     // -0.1 truncates toward zero
        { 0.01,  0.0, 2.0, "-99 %" },
        { 1.5,   1.0, 1.0, "0 %" },     // an empty range has no proportion
    };

    for (const auto& c : cases)
        EXPECT_EQ (KnobTexts::widthValue (c.value, c.minimum, c.maximum), c.text) << c.value;
}

TEST (KnobTexts, PositionPercentTruncates)
{
    const std::pair<float, const char*> cases[] = {
        { 0.0f, "0%" },
        { 0.5f, "50%" },
        { 0.29f, "28%" },                             // the float nearest 0.29 lies just below it
        { std::nextafter (1.0f, 0.0f), "99%" },
        { 1.0f, "100%" },
    };

    for (const auto& [pos, text] : cases)
        EXPECT_EQ (KnobTexts::positionPercent (pos), text) << pos;
}
}
