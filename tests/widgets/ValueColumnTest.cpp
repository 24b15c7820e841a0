// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ValueColumn.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

// Checks the arithmetic behind a value column without any widget: the slider's inverted scale in
// both directions, and the gauge's clamping, percentage and label.
TEST(ValueColumnTest, InvertedSliderMapping)
{
    using namespace value_column;
    struct Case { int range, position, value; };
    const Case cases[] = {
        {ChannelRange, 0, 255}, {ChannelRange, 255, 0}, {ChannelRange, 55, 200}, {ChannelRange, 127, 128},
        {ShareRange, 0, 100}, {ShareRange, 100, 0}, {ShareRange, 37, 63}, {ShareRange, 50, 50},
    };
    for (const Case& c : cases) {
        // Value and position add up to the range: 255 - 55 = 200 and 255 - 200 = 55.
        EXPECT_EQ(valueFromPosition(c.range, c.position), c.value);
        EXPECT_EQ(positionFromValue(c.range, c.value), c.position);
    }
}

TEST(ValueColumnTest, GaugeClampsAndTruncatesItsPercentage)
{
    using namespace value_column;
    EXPECT_EQ(clampProgress(0, 255, 300), 255);
    EXPECT_EQ(clampProgress(0, 255, -4), 0);
    EXPECT_EQ(clampProgress(0, 100, 63), 63);
    for (int v = 0; v <= 100; ++v)
        ASSERT_EQ(percentDone(0, 100, v), v);
    EXPECT_EQ(percentDone(0, 255, 127), 49); // 49.8 truncates
    // A range of one value has no width to divide by; the share is 0.
    EXPECT_EQ(percentDone(5, 5, 5), 0);
    EXPECT_EQ(labelText(63), "63");
    EXPECT_EQ(labelText(0), "0");
}

} // namespace
} // namespace tintara
