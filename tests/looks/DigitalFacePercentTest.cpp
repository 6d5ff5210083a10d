#include "LookFonts.h"

#include <gtest/gtest.h>

#include <vector>

// Every arc knob reads its value out as a percentage in the digital face. A "%" lit from the
// segments that also make "4" and "K" turns "50%" into "504" or "50K" at a knob's size; the face's
// "%" is its own outline, a stroke with a closed ring on either side.

namespace
{
// The read-out's height on a large arc knob: 50 px wide in a 400 px editor, 87 px in a 700 px one.
constexpr float readoutAt400 = 11.8f;
constexpr float readoutAt700 = 20.5f;

// True where a pixel is at least half covered.
using Mask = std::vector<std::vector<bool>>;

// The character alone, centred in a cell that sits a fraction of a pixel off the grid, as a
// knob's centre may; the cell leaves a clear border all round.
Mask inked (juce::juce_wchar character, float height, juce::Point<float> offset)
{
    const int width = (int) height + 4;
    const int rows = (int) (height * 1.5f) + 4;
    juce::Image image (juce::Image::ARGB, width, rows, true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        LookFonts::use (g, LookFonts::digital(), height);
        g.setColour (juce::Colours::white);
        g.drawText (juce::String::charToString (character),
                    juce::Rectangle<float> (offset.x, offset.y, (float) width - 1.0f, (float) rows - 1.0f),
                    juce::Justification::centred, false);
    }

    Mask mask ((size_t) rows, std::vector<bool> ((size_t) width));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            mask[(size_t) y][(size_t) x] = image.getPixelAt (x, y).getAlpha() >= 128;

    return mask;
}

// Of the pixels inked in either mask, the share inked in only one: 0 for the same shape.
float unlike (const Mask& a, const Mask& b)
{
    int either = 0, onlyOne = 0;

    for (size_t y = 0; y < a.size(); ++y)
        for (size_t x = 0; x < a[y].size(); ++x)
        {
            either += a[y][x] || b[y][x];
            onlyOne += a[y][x] != b[y][x];
        }

    return either > 0 ? (float) onlyOne / (float) either : 0.0f;
}

// The regions of background (joined side to side) that a fill from the border does not reach:
// the holes a ring keeps open.
int enclosedRegions (const Mask& mask)
{
    const auto rows = mask.size();
    const auto width = mask.front().size();
    std::vector<std::vector<bool>> reached (rows, std::vector<bool> (width));

    auto fill = [&] (size_t startY, size_t startX)
    {
        std::vector<std::pair<size_t, size_t>> pending { { startY, startX } };
        reached[startY][startX] = true;

        while (! pending.empty())
        {
            const auto [y, x] = pending.back();
            pending.pop_back();

            const std::pair<size_t, size_t> neighbours[] = { { y - 1, x }, { y + 1, x }, { y, x - 1 }, { y, x + 1 } };
            for (const auto& [ny, nx] : neighbours)
                if (ny < rows && nx < width && ! mask[ny][nx] && ! reached[ny][nx])
                {
                    reached[ny][nx] = true;
                    pending.emplace_back (ny, nx);
                }
        }
    };

    fill (0, 0);  // the border is clear, so this reaches all of the outside

    int regions = 0;
    for (size_t y = 0; y < rows; ++y)
        for (size_t x = 0; x < width; ++x)
            if (! mask[y][x] && ! reached[y][x])
            {
                ++regions;
                fill (y, x);
            }

    return regions;
}

// A knob's centre falls anywhere on the pixel grid; the shape must hold wherever.
std::vector<juce::Point<float>> subPixelOffsets()
{
    std::vector<juce::Point<float>> offsets;
    for (const auto dx : { 0.0f, 0.25f, 0.5f, 0.75f })
        for (const auto dy : { 0.0f, 0.25f, 0.5f, 0.75f })
            offsets.emplace_back (dx, dy);
    return offsets;
}

TEST (DigitalFacePercent, DiffersClearlyFromFourKAndXAtTheArcReadoutSizes)
{
    for (const auto height : { readoutAt400, readoutAt700 })
        for (const auto offset : subPixelOffsets())
        {
            const auto percent = inked ('%', height, offset);

            // Most of the ink of either sits where the other has none; a "%" lit from segments
            // shares most of them with "4" and falls far short of this.
            for (const auto other : { '4', 'K', 'X' })
                EXPECT_GT (unlike (percent, inked ((juce::juce_wchar) other, height, offset)), 0.65f)
                    << "'%' against '" << other << "' at " << height << " px, offset " << offset.toString();
        }
}

TEST (DigitalFacePercent, KeepsTwoClosedRingsAtTheLargerReadoutSize)
{
    for (const auto offset : subPixelOffsets())
        EXPECT_EQ (enclosedRegions (inked ('%', readoutAt700, offset)), 2) << "offset " << offset.toString();
}
} // namespace
