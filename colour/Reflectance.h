// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>

namespace tintara {

// The visible range in bands of 10 nm, 380 to 730 nm.
constexpr int BandCount = 36;
constexpr int FirstWavelength = 380;
constexpr int BandWidth = 10;

using Curve = std::array<double, BandCount>;
using Rgb = std::array<double, 3>;

// Linear sRGB of the light a surface reflects under D65 as the CIE 1931
// 2-degree observer sees it: row k times a reflectance curve gives channel k.
// The rows are scaled so that the perfect white (a curve of ones) gives
// exactly (1, 1, 1).
const std::array<Curve, 3>& curveToLinearSrgb();

Rgb linearSrgbOf(const Curve& reflectance);

// A smooth reflectance curve, each value from 0 to 1, whose colour is the
// given sRGB colour: within each sixth of the hue circle a sum of three fixed
// curves (white, a primary and a secondary) weighed by the linear channels,
// so that linearSrgbOf(reflectanceOf(c)) gives c's linear channels back.
Curve reflectanceOf(Colour colour);

} // namespace tintara
