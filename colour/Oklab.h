// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <array>
#include <optional>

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

// A range of values, lo to hi, for bounding what a set of colours can be.
struct Span {
    double lo;
    double hi;
};
using Spans = std::array<Span, 3>;

// The OKLab L, a and b of every colour whose linear sRGB channels lie in the
// given spans lie in the spans returned, and the other way round.
Spans oklabSpansOfLinearSrgb(const Spans& linear);
Spans linearSrgbSpansOfOklab(const Spans& lab);

// The linear sRGB channels of the colours with the OKLab lightness of a
// colour in the linear spans and its a and b scaled by a k in the span k,
// bounded by the mean value form: tight for narrow spans. Nothing where a
// colour of the spans has a cone response at or below 0.
std::optional<Spans> chromaScaledSpans(const Spans& linear, Span k);

} // namespace tintara
