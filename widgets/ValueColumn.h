// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <string>

namespace tintara {

// A value column shows one whole number v between 0 and its range N on three
// controls: a bar gauge holding v, a label showing it, and an inverted
// vertical slider standing at N - v (position 0 at the top is the largest value).
namespace value_column {

constexpr int ChannelRange = 255;
constexpr int ShareRange = 100;

constexpr int valueFromPosition(int range, int position) { return range - position; }
constexpr int positionFromValue(int range, int value) { return range - value; }

// A gauge clamps every progress it is given into its range.
constexpr int clampProgress(int minValue, int maxValue, int progress)
{
    return progress < minValue ? minValue : (progress > maxValue ? maxValue : progress);
}

// The integer part of the gauge's fill in percent; 0 for an empty range.
constexpr int percentDone(int minValue, int maxValue, int progress)
{
    if (maxValue == minValue)
        return 0;
    return static_cast<int>(100LL * (progress - minValue) / (maxValue - minValue));
}

// Decimal, no sign, no leading zeros.
inline std::string labelText(int value) { return std::to_string(value); }

} // namespace value_column
} // namespace tintara
