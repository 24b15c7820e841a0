// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Sample.h"

#include <algorithm>

namespace tintara {

// Steps between the listed sampling sizes, cuts a sampling square to the picture and averages the
// pixels in an area. An area from sampleArea() can go to averageColour() once it is known not to
// be empty.
int largerSampleSize(int size)
{
    for (int s : sampleSizes)
        if (s > size)
            return s;
    return sampleSizes.back();
}

int smallerSampleSize(int size)
{
    // Walked from the largest down, so the first size that fits is the nearest below: 9 gives 5.
    for (auto it = sampleSizes.rbegin(); it != sampleSizes.rend(); ++it)
        if (*it < size)
            return *it;
    return sampleSizes.front();
}

PixelArea sampleArea(int cx, int cy, int size, int width, int height)
{
    // With size 5 and cx 1, half is 2: the columns start at max(-1, 0) = 0 and end before 4, so
    // four remain.
    const int half = size / 2;
    const int left = std::max(cx - half, 0);
    const int top = std::max(cy - half, 0);
    const int right = std::min(cx - half + size, width);   // one past the last column
    const int bottom = std::min(cy - half + size, height); // one past the last row
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

Colour averageColour(const PixelArea& area, const std::function<Colour(int x, int y)>& pixelAt)
{
    long long sums[3] = {0, 0, 0};
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Colour c = pixelAt(x, y);
            sums[0] += redOf(c);
            sums[1] += greenOf(c);
            sums[2] += blueOf(c);
        }
    }
    // Widened before multiplying, so the product is a long long. An empty area would make n 0,
    // which mean() divides by.
    const long long n = static_cast<long long>(area.width) * area.height;
    // sum / n rounded half up, in integers: floor((2 * sum + n) / (2 * n)).
    const auto mean = [n](long long sum) { return static_cast<int>((2 * sum + n) / (2 * n)); };
    return makeColour(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

} // namespace tintara
