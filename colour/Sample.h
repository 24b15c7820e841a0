// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>
#include <functional>

namespace tintara {

// The sides of the squares a colour can be sampled over, smallest first.
inline constexpr std::array<int, 5> sampleSizes{1, 3, 5, 9, 15};

// The next size up or down the list; the ends stay where they are, and a size
// not in the list goes to the nearest listed one in that direction.
int largerSampleSize(int size);
int smallerSampleSize(int size);

// A rectangle of pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The square of side `size` centred on pixel (cx, cy), cut to a picture of
// width x height pixels; empty when nothing of it lies on the picture.
PixelArea sampleArea(int cx, int cy, int size, int width, int height);

// The average of the pixels of a non-empty area, channel by channel, read
// through pixelAt(x, y); each channel is rounded to the nearest integer, a
// half going up (0.5 -> 1, 127.5 -> 128): the sums are exact integers, so no
// floating-point rounding mode is involved.
Colour averageColour(const PixelArea& area, const std::function<Colour(int x, int y)>& pixelAt);

} // namespace tintara
