// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintara {
namespace {

// Checks the colour sampler in three steps: moving between sample sizes, cutting the sample square
// to the picture, and averaging the pixels left in it. The first two are tables of plain numbers.
// For the third, Picture joins sampleArea and averageColour over a small in-memory image, so its
// cases also depend on the cutting being right.
TEST(SampleTest, SizesStepThroughTheListAndStopAtItsEnds)
{
    // A size between two steps goes to its neighbours, 7 to 9 or 5, and one beyond the ends goes
    // to the nearest end both ways, 40 to 15 and 0 to 1.
    const struct {
        int size, larger, smaller;
    } cases[] = {{1, 3, 1}, {3, 5, 1}, {5, 9, 3}, {9, 15, 5}, {15, 15, 9}, {2, 3, 1}, {7, 9, 5}, {40, 15, 15}, {0, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(largerSampleSize(c.size), c.larger) << c.size;
        EXPECT_EQ(smallerSampleSize(c.size), c.smaller) << c.size;
    }
}

TEST(SampleTest, TheSquareIsCutToThePicture)
{
    // Areas are left, top, width, height. Size 5 at 19 starts at 17 and would reach 21, but a
    // width of 20 leaves 3 columns. A centre outside may still catch an edge, as 20 with size 3
    // does; a square that misses entirely gives an empty area.
    const struct {
        int cx, cy, size, width, height;
        PixelArea area;
    } cases[] = {
        {10, 10, 1, 20, 20, {10, 10, 1, 1}},   {10, 10, 15, 40, 40, {3, 3, 15, 15}},
        {0, 0, 3, 20, 20, {0, 0, 2, 2}},       {19, 19, 5, 20, 20, {17, 17, 3, 3}},
        {0, 5, 9, 20, 20, {0, 1, 5, 9}},       {2, 2, 15, 4, 3, {0, 0, 4, 3}},
        {-1, 5, 1, 20, 20, {}},                {20, 5, 3, 20, 20, {19, 4, 1, 3}},
        {21, 5, 3, 20, 20, {}},                {-8, 5, 15, 20, 20, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sampleArea(c.cx, c.cy, c.size, c.width, c.height), c.area)
            << c.cx << "," << c.cy << " size " << c.size << " on " << c.width << "x" << c.height;
}

// A small picture given row by row.
struct Picture {
    int width;
    std::vector<Colour> pixels;
    int height() const { return static_cast<int>(pixels.size()) / width; }
    Colour sample(int cx, int cy, int size) const
    {
        // Pixels are stored row by row, and at() throws if an area reaches past the last one.
        return averageColour(sampleArea(cx, cy, size, width, height()),
                             [this](int x, int y) { return pixels.at(static_cast<size_t>(y * width + x)); });
    }
};

// The pixel where x + y is even gets the first colour, so on the board below (10, 10) is white and
// (10, 11) black.
Picture checkerboard(int side, Colour even, Colour odd)
{
    Picture p{side, {}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            p.pixels.push_back((x + y) % 2 ? odd : even);
    return p;
}

TEST(SampleTest, AveragesChannelByChannelAndRoundHalvesUp)
{
    const Colour w = colours::white, k = colours::black;
    const Picture board = checkerboard(20, w, k);
    const Picture column{1, {makeColour(0, 126, 254), makeColour(1, 127, 255)}}; // every mean a half
    const Picture thirds{3, {makeColour(10, 0, 200), makeColour(11, 1, 200), makeColour(11, 2, 201)}};
    // Red sums to 258, green to 260 and blue to 262; over 4 pixels that is 64.5, 65 and 65.5, so a
    // mix-up of channels would show.
    const Picture mixed{2, {makeColour(255, 0, 0), makeColour(0, 255, 0), makeColour(0, 0, 255), makeColour(3, 5, 7)}};
    const struct {
        const char* what;
        const Picture& picture;
        int cx, cy, size;
        Colour expected;
    } cases[] = {
        {"one pixel is itself", board, 7, 8, 1, k},
        {"3x3 on white: 5 white of 9, 141.67", board, 10, 10, 3, makeColour(142, 142, 142)},
        {"3x3 on black: 4 white of 9, 113.33", board, 10, 11, 3, makeColour(113, 113, 113)},
        {"5x5 on white: 13 of 25, 132.6", board, 10, 10, 5, makeColour(133, 133, 133)},
        {"9x9 on white: 41 of 81, 129.07", board, 10, 10, 9, makeColour(129, 129, 129)},
        {"15x15 on black: 112 of 225, 126.93", board, 10, 11, 15, makeColour(127, 127, 127)},
        {"cut at the corner: 2x2, 2 white of 4", board, 0, 0, 3, makeColour(128, 128, 128)},
        {"halves go up: 0.5, 126.5, 254.5", column, 0, 0, 3, makeColour(1, 127, 255)},
        {"thirds: 10.67, 1, 200.33", thirds, 1, 0, 3, makeColour(11, 1, 200)},
        {"channels stay apart", mixed, 0, 0, 3, makeColour(65, 65, 66)},
    };
    for (const auto& c : cases) {
        const Colour got = c.picture.sample(c.cx, c.cy, c.size);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << redOf(got) << "," << greenOf(got) << "," << blueOf(got);
    }
}

} // namespace
} // namespace tintara
