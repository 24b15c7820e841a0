// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>

namespace tintara {

// CIELAB under the D65 white.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// The relative luminance Y (white = 1) of an 8-bit sRGB colour.
double luminanceOf(Colour c);

// CIE L* of a luminance Y (white = 1).
double lightnessOf(double luminance);

// An 8-bit sRGB colour in CIELAB: the sRGB transfer function, the sRGB matrix
// to XYZ, and the white of that matrix (D65), so that greys have a = b = 0.
Lab labFromColour(Colour c);
// The same of linear sRGB channels, which may lie outside 0..1.
Lab labFromLinearSrgb(const std::array<double, 3>& linear);

// CIEDE2000 with kL = kC = kH = 1, as worked out in Sharma, Wu and Dalal (2005).
double ciede2000(const Lab& one, const Lab& other);

// The largest lightness weight SL of CIEDE2000 over L* in [-1, 101] (a margin
// round 0 to 100): since the hue and chroma terms never sum below 0,
// ciede2000 >= |L1 - L2| / MaxLightnessWeight for every pair of sRGB colours.
inline constexpr double MaxLightnessWeight = 1.7621;

} // namespace tintara
