#include "Colour.h"
#include "ValueColumn.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(ColourTest, ChannelsOfKnownColours)
{
    struct Case { TColor colour; int red, green, blue; };
    const Case cases[] = {
        {4855019, 235, 20, 74},
        {16081490, 82, 98, 245},
        {9412303, 207, 158, 143},
        {300, 44, 1, 0},
        {clBlue, 0, 0, 255},
        // the top byte is never looked at
        {clBtnFace, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(RedOf(c.colour), c.red);
        EXPECT_EQ(GreenOf(c.colour), c.green);
        EXPECT_EQ(BlueOf(c.colour), c.blue);
    }
}

TEST(ColourTest, MakeColourCutsEachArgumentToEightBits)
{
    EXPECT_EQ(MakeColour(207, 158, 143), 9412303);
    EXPECT_EQ(MakeColour(261, 0, 0), 5);
    EXPECT_EQ(MakeColour(-1, 256, 511), 0xFF00FF);
}

TEST(ColourTest, SplittingAndMakingAgainGivesTheSameColour)
{
    for (TColor c = 0; c <= 0xFFFFFF; c += 4099)
        ASSERT_EQ(MakeColour(RedOf(c), GreenOf(c), BlueOf(c)), c);
    EXPECT_EQ(MakeColour(RedOf(0xFFFFFF), GreenOf(0xFFFFFF), BlueOf(0xFFFFFF)), 0xFFFFFF);
}

TEST(ColourTest, RoundHalfEven)
{
    struct Case { double x; long long rounded; };
    const Case cases[] = {
        {202.5, 202}, {127.5, 128}, {126.5, 126}, {0.5, 0}, {1.5, 2}, {2.5, 2},
        {263.25, 263}, {175.5, 176}, {22.5, 22}, {150.50299, 151}, {-0.5, 0}, {-1.5, -2}, {-2.4, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
}

TEST(ColourTest, ColourNumberTextIsPlainDecimal)
{
    EXPECT_EQ(ColourNumberText(clWhite), "16777215");
    EXPECT_EQ(ColourNumberText(12005866), "12005866");
    EXPECT_EQ(ColourNumberText(0), "0");
}

TEST(ValueColumnTest, InvertedSliderMapping)
{
    using namespace value_column;
    struct Case { int range, position, value; };
    const Case cases[] = {
        {ChannelRange, 0, 255}, {ChannelRange, 255, 0}, {ChannelRange, 55, 200}, {ChannelRange, 127, 128},
        {ShareRange, 0, 100}, {ShareRange, 100, 0}, {ShareRange, 37, 63}, {ShareRange, 50, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueFromPosition(c.range, c.position), c.value);
        EXPECT_EQ(PositionFromValue(c.range, c.value), c.position);
    }
}

TEST(ValueColumnTest, GaugeClampsAndTruncatesItsPercentage)
{
    using namespace value_column;
    EXPECT_EQ(ClampProgress(0, 255, 300), 255);
    EXPECT_EQ(ClampProgress(0, 255, -4), 0);
    EXPECT_EQ(ClampProgress(0, 100, 63), 63);
    for (int v = 0; v <= 100; ++v)
        ASSERT_EQ(PercentDone(0, 100, v), v);
    EXPECT_EQ(PercentDone(0, 255, 127), 49); // 49.8 truncates
    EXPECT_EQ(PercentDone(5, 5, 5), 0);
    EXPECT_EQ(LabelText(63), "63");
    EXPECT_EQ(LabelText(0), "0");
}

} // namespace
} // namespace tintara
