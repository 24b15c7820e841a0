// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Colour.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

// Checks how a colour is packed into a number, with red in the lowest byte, green in the next and
// blue in the third, and the rounding and text helpers beside it. For example 4855019 is 0x4A14EB,
// which splits into red 0xEB = 235, green 0x14 = 20 and blue 0x4A = 74.
TEST(ColourTest, ChannelsOfKnownColours)
{
    struct Case { Colour colour; int red, green, blue; };
    const Case cases[] = {
        {4855019, 235, 20, 74},
        {16081490, 82, 98, 245},
        {9412303, 207, 158, 143},
        {300, 44, 1, 0},
        {colours::blue, 0, 0, 255},
        // the top byte is never looked at
        {colours::buttonFace, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(redOf(c.colour), c.red);
        EXPECT_EQ(greenOf(c.colour), c.green);
        EXPECT_EQ(blueOf(c.colour), c.blue);
    }
}

TEST(ColourTest, MakeColourCutsEachArgumentToEightBits)
{
    EXPECT_EQ(makeColour(207, 158, 143), 9412303);
    EXPECT_EQ(makeColour(261, 0, 0), 5);
    // The low eight bits survive: -1 gives 255, 256 gives 0 and 511 gives 255.
    EXPECT_EQ(makeColour(-1, 256, 511), 0xFF00FF);
}

TEST(ColourTest, SplittingAndMakingAgainGivesTheSameColour)
{
    // The step is 0x1003, so it moves the low and the middle byte at once. The last value reached
    // is 16777207, which is why white is checked separately.
    for (Colour c = 0; c <= 0xFFFFFF; c += 4099)
        ASSERT_EQ(makeColour(redOf(c), greenOf(c), blueOf(c)), c);
    EXPECT_EQ(makeColour(redOf(0xFFFFFF), greenOf(0xFFFFFF), blueOf(0xFFFFFF)), 0xFFFFFF);
}

TEST(ColourTest, roundHalfEven)
{
    // Ties go to the even neighbour on both sides of zero: 126.5 gives 126, 127.5 gives 128 and
    // -1.5 gives -2.
    struct Case { double x; long long rounded; };
    const Case cases[] = {
        {202.5, 202}, {127.5, 128}, {126.5, 126}, {0.5, 0}, {1.5, 2}, {2.5, 2},
        {263.25, 263}, {175.5, 176}, {22.5, 22}, {150.50299, 151}, {-0.5, 0}, {-1.5, -2}, {-2.4, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
}

TEST(ColourTest, ColourNumberTextIsPlainDecimal)
{
    EXPECT_EQ(colourNumberText(colours::white), "16777215");
    EXPECT_EQ(colourNumberText(12005866), "12005866");
    EXPECT_EQ(colourNumberText(0), "0");
}

} // namespace
} // namespace tintara
