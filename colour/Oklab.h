// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>

namespace tintara {

// A colour in OKLab, the perceptual space by Björn Ottosson: L from 0 (black)
// to 1 (white), a and b the opponent axes.
struct Oklab {
    double L;
    double a;
    double b;
};

Oklab oklabFromSrgb(Colour colour);
Oklab oklabFromLinearSrgb(const std::array<double, 3>& linear);

// The sRGB channels, each from 0 to 1, of an OKLab colour; a channel outside
// 0..1 means the colour lies outside sRGB.
std::array<double, 3> srgbFromOklab(const Oklab& lab);
// The same in linear light, before the sRGB transfer curve.
std::array<double, 3> linearSrgbFromOklab(const Oklab& lab);

} // namespace tintara
