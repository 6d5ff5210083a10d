/*
 * Checks where the editor places its controls. placementsOf lists each control's expected bounds
 * at the default 400 × 400 size, and the tests derive the expected positions at 401 × 401 and 600
 * × 400 from that list by fixed shifts. The scope is checked on its own because it fills the whole
 * window. Other tests check that the window size is stored in the settings once the width is at
 * least 100, and that a reopened editor takes the stored size, stays resizable and keeps a 1:1
 * aspect ratio.
 */
#include "EditorFixture.h"

#include <map>
#include <vector>

namespace
{
using Editor = Dorvaktemp24AudioProcessorEditor;

// One expected placement, pairing a label for failure messages with the control and its rectangle.
struct Placement
{
    const char* name;
    juce::Component* control;
    // Only valid at 400 × 400; the other sizes add shifts to these rectangles.
    juce::Rectangle<int> bounds;   // at 400 x 400
};

// The list holds pointers into the given editor, so it must be rebuilt for each editor that is
// opened.
std::vector<Placement> placementsOf (Editor& e)
{
    // The filter-variant phase controls on each side share one rectangle, as do the two preset
    // arrows' column and the save/load row.
    return {
    { "output-left meter",  &e.outputLeftMeter,      { 8, 26, 8, 268 } },
    { "output-right meter", &e.outputRightMeter,     { 384, 26, 8, 268 } },
    { "mid meter",          &e.midMeter,             { 24, 64, 4, 80 } },
    { "side meter",         &e.sideMeter,            { 371, 64, 4, 80 } },
    { "logo",               &e.logoButton,           { 20, 8, 50, 50 } },
    { "buff",               &e.buff,                 { 175, 342, 50, 50 } },
    { "col",                &e.col,                  { 233, 342, 50, 50 } },
    { "scale",              &e.scale,                { 117, 342, 50, 50 } },
    { "thick",              &e.thick,                { 291, 342, 50, 50 } },
    { "leftphase",          &e.leftphase,            { 42, 108, 100, 100 } },
    { "rightphase",         &e.rightphase,           { 258, 108, 100, 100 } },
    { "leftphaselp",        &e.leftphaselp,          { 42, 108, 100, 100 } },
    { "rightphaselp",       &e.rightphaselp,         { 258, 108, 100, 100 } },
    { "leftphasehp",        &e.leftphasehp,          { 42, 108, 100, 100 } },
    { "rightphasehp",       &e.rightphasehp,         { 258, 108, 100, 100 } },
    { "leftphasebp",        &e.leftphasebp,          { 42, 108, 100, 100 } },
    { "rightphasebp",       &e.rightphasebp,         { 258, 108, 100, 100 } },
    { "leftphasenot",       &e.leftphasenot,         { 42, 108, 100, 100 } },
    { "rightphasenot",      &e.rightphasenot,        { 258, 108, 100, 100 } },
    { "lfq",                &e.lfq,                  { 42, 116, 25, 25 } },
    { "rfq",                &e.rfq,                  { 333, 116, 25, 25 } },
    { "width",              &e.width,                { 150, 50, 100, 100 } },
    { "delaysam",           &e.delaysam,             { 42, 208, 100, 100 } },
    { "delaysamr",          &e.delaysamr,            { 258, 208, 100, 100 } },
    { "linkf",              &e.linkf,                { 125, 178, 17, 17 } },
    { "linkd",              &e.linkd,                { 125, 278, 17, 17 } },
    { "satm",               &e.satm,                 { 92, 74, 50, 50 } },
    { "midsel",             &e.midsel,               { 38, 86, 50, 50 } },
    { "midvol",             &e.midvol,               { 50, 61, 25, 25 } },
    { "sat",                &e.sat,                  { 258, 74, 50, 50 } },
    { "sidsel",             &e.sidsel,               { 312, 86, 50, 50 } },
    { "sidevol",            &e.sidevol,              { 323, 61, 25, 25 } },
    { "Reset",              &e.resetButton,          { 349, 342, 50, 50 } },
    { "hide",               &e.hide,                 { 347, 8, 50, 25 } },
    { "button",             &e.button,               { 59, 342, 50, 25 } },
    { "glow",               &e.glow,                 { 59, 367, 50, 25 } },
    { "dspbutton",          &e.dspbutton,            { 1, 354, 50, 25 } },
    { "fxvs",               &e.fxvs,                 { 347, 308, 50, 25 } },
    { "midside",            &e.midside,              { 5, 354, 50, 25 } },
    { "input",              &e.input,                { 63, 342, 50, 50 } },
    { "output",             &e.output,               { 121, 342, 50, 50 } },
    { "pan",                &e.pan,                  { 179, 342, 50, 50 } },
    { "feedback",           &e.feedback,             { 237, 342, 50, 50 } },
    { "filtersel",          &e.filtersel,            { 295, 359, 50, 50 } },
    { "pass",               &e.pass,                 { 295, 342, 50, 17 } },
    { "delaymix",           &e.delaymix,             { 353, 342, 50, 50 } },
    { "Save",               &e.saveButton,           { 5, 321, 25, 25 } },
    { "Load",               &e.loadButton,           { 30, 321, 25, 25 } },
    { ">",                  &e.nextPresetButton,     { 30, 308, 25, 12 } },
    { "<",                  &e.previousPresetButton, { 5, 308, 25, 12 } },
    { "scope",              &e.scope,                { 0, 0, 400, 400 } },
    };
}
} // namespace

TEST_F (EditorTest, PlacesEveryControlAtTheDefaultSize)
{
    auto& ed = open();
    // The fixture removed the stored size keys, so the editor opens at the default 400 × 400.
    ASSERT_EQ (ed.getBounds(), juce::Rectangle<int> (0, 0, 400, 400));

    for (const auto& p : placementsOf (ed))
        EXPECT_EQ (p.control->getBounds(), p.bounds) << p.name;

    // The scope's viewWidth follows the editor width.
    EXPECT_EQ (ed.scope.viewWidth, 400);
}

// At 401 x 401 the halves truncate to those of 400, so only rows that use the width or height
// directly move, by one pixel.
TEST_F (EditorTest, OddSizeLaysOutFromTheTruncatedHalves)
{
    auto& ed = open();
    ed.setSize (401, 401);

    // Controls missing from this map keep their 400 bounds at 401; for example, the output-right
    // meter moves from x 384 to 385, and the bottom row from y 342 to 343.
    const std::map<juce::String, juce::Point<int>> moved = {
        { "output-right meter", { 1, 0 } }, { "side meter", { 1, 0 } }, { "hide", { 1, 0 } },
        { "fxvs", { 1, 1 } },
        { "buff", { 0, 1 } }, { "col", { 0, 1 } }, { "scale", { 0, 1 } }, { "thick", { 0, 1 } },
        { "Reset", { 0, 1 } }, { "button", { 0, 1 } }, { "glow", { 0, 1 } }, { "dspbutton", { 0, 1 } },
        { "midside", { 0, 1 } }, { "input", { 0, 1 } }, { "output", { 0, 1 } }, { "pan", { 0, 1 } },
        { "feedback", { 0, 1 } }, { "filtersel", { 0, 1 } }, { "pass", { 0, 1 } }, { "delaymix", { 0, 1 } },
        { "Save", { 0, 1 } }, { "Load", { 0, 1 } }, { ">", { 0, 1 } }, { "<", { 0, 1 } },
    };

    for (const auto& p : placementsOf (ed))
    {
        // The scope spans the whole window, so it is checked separately below.
        if (juce::String (p.name) == "scope")
            continue;

        const auto it = moved.find (p.name);
        // A default Point is (0, 0), meaning the control does not move.
        const auto shift = it != moved.end() ? it->second : juce::Point<int>();
        EXPECT_EQ (p.control->getBounds(), p.bounds + shift) << p.name;
    }

    EXPECT_EQ (ed.scope.getBounds(), juce::Rectangle<int> (0, 0, 401, 401));
    EXPECT_EQ (ed.scope.viewWidth, 401);
}

// A wide window takes its sizes from the smaller half and centres each group on its own axis.
TEST_F (EditorTest, NonSquareSizeCentresTheGroupsAndKeepsTheSizes)
{
    auto& ed = open();
    // Half of the smaller side is 200, as at 400, so control sizes stay the same and only the x
    // positions change.
    ed.setSize (600, 400);

    // The right-edge group moves by the full 200 extra pixels, the left meters stay put, and the
    // logo moves 10.
    const std::map<juce::String, int> shiftX = {
        { "output-left meter", 0 }, { "mid meter", 0 }, { "logo", 10 },
        { "output-right meter", 200 }, { "side meter", 200 }, { "hide", 200 }, { "fxvs", 200 },
    };

    for (const auto& p : placementsOf (ed))
    {
        if (juce::String (p.name) == "scope")
            continue;

        const auto it = shiftX.find (p.name);
        // Any control not listed moves 100, half of the 200 extra pixels of width.
        const int dx = it != shiftX.end() ? it->second : 100;
        EXPECT_EQ (p.control->getBounds(), p.bounds.translated (dx, 0)) << p.name;
    }

    EXPECT_EQ (ed.scope.getBounds(), juce::Rectangle<int> (0, 0, 600, 400));
}

TEST_F (EditorTest, StoresTheWindowSizeFromAWidthOfOneHundred)
{
    auto& ed = open();

    ed.setSize (99, 300);
    // A width of 99 stores nothing, so the 400 read here is the size stored when the editor opened
    // at its default size.
    EXPECT_EQ (settings().getIntValue ("gui/width"), 400) << "a width of 99 stores nothing";
    EXPECT_EQ (settings().getIntValue ("gui/height"), 400);

    // 100 is the smallest width that is stored, and the height of 300 is stored alongside it even
    // though it differs from the width.
    ed.setSize (100, 300);
    EXPECT_EQ (settings().getIntValue ("gui/width"), 100);
    EXPECT_EQ (settings().getIntValue ("gui/height"), 300);
}

TEST_F (EditorTest, OpensAtTheStoredSizeOrFourHundredSquare)
{
    // With the keys cleared, the first opening gives 400 × 400.
    EXPECT_EQ (open().getBounds(), juce::Rectangle<int> (0, 0, 400, 400));

    settings().setValue ("gui/width", 700);
    settings().setValue ("gui/height", 700);
    // open() closes the previous editor first; the new one reads the stored keys just set.
    auto& ed = open();
    EXPECT_EQ (ed.getBounds(), juce::Rectangle<int> (0, 0, 700, 700));
    EXPECT_EQ (ed.scope.getBounds(), juce::Rectangle<int> (0, 0, 700, 700));
    EXPECT_EQ (ed.scope.viewWidth, 700);
    EXPECT_TRUE (ed.isResizable());
    // A fixed aspect ratio of 1.0 keeps the resizable window square.
    EXPECT_DOUBLE_EQ (ed.getConstrainer()->getFixedAspectRatio(), 1.0);
}
