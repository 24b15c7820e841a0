// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourText.h"

#include "Oklab.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace tintara {

namespace {

// Whole numbers, halves rounded up, from exact integer fractions: so that a
// colour exactly between two values always goes the same way.
int roundedQuotient(int numerator, int denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

// The value with at most that many decimals, trailing zeros dropped, and
// never "-0"; independent of the locale, unlike printf.
std::string decimalText(double value, int decimals)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace

std::string hexText(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(colour), greenOf(colour), blueOf(colour));
    return text;
}

std::string cssRgbText(Colour colour)
{
    return "rgb(" + std::to_string(redOf(colour)) + ", " + std::to_string(greenOf(colour)) + ", " +
           std::to_string(blueOf(colour)) + ")";
}

std::string hslText(Colour colour)
{
    const int r = redOf(colour), g = greenOf(colour), b = blueOf(colour);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int chroma = max - min;
    int hue = 0;
    int saturation = 0;
    if (chroma > 0) {
        // The hue measured from the largest channel, times chroma so that it stays whole.
        int degreesTimesChroma = 0;
        if (max == r)
            degreesTimesChroma = 60 * (g - b) + (g < b ? 360 * chroma : 0);
        else if (max == g)
            degreesTimesChroma = 60 * (b - r) + 120 * chroma;
        else
            degreesTimesChroma = 60 * (r - g) + 240 * chroma;
        hue = roundedQuotient(degreesTimesChroma, chroma) % 360;
        saturation = roundedQuotient(100 * chroma, 255 - std::abs(max + min - 255));
    }
    const int lightness = roundedQuotient(100 * (max + min), 510);
    return "hsl(" + std::to_string(hue) + ", " + std::to_string(saturation) + "%, " + std::to_string(lightness) + "%)";
}

std::string oklchText(Colour colour)
{
    const Oklab lab = oklabFromSrgb(colour);
    const std::string chroma = decimalText(std::hypot(lab.a, lab.b), 5);
    std::string hue = "0";
    if (chroma != "0") {
        const double degrees = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
        hue = decimalText(degrees < 0 ? degrees + 360 : degrees, 2);
        if (hue == "360")
            hue = "0";
    }
    return "oklch(" + decimalText(lab.L * 100, 2) + "% " + chroma + " " + hue + ")";
}

} // namespace tintara
