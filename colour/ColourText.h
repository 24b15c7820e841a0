// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintara {

// "#CE7FFB": the colour as web pages and design tools write it, upper case.
std::string hexText(Colour colour);

// "rgb(206, 127, 251)": the CSS functional form.
std::string cssRgbText(Colour colour);

// "hsl(278, 94%, 74%)": hue in whole degrees, saturation and lightness in
// whole percents, as CSS tools round them.
std::string hslText(Colour colour);

// "oklch(62.8% 0.2577 29.23)": lightness in percent (up to 2 decimals),
// chroma (up to 4) and hue in degrees (up to 2), trailing zeros dropped. A
// colour without chroma has hue 0, as CSS writes white: "oklch(100% 0 0)".
std::string oklchText(Colour colour);

// "#CE7FFB, red 206, green 127, blue 251": what a screen reader says of a colour place.
std::string spokenColourText(Colour colour);

// What a colour text names: the colour, or why the text names none, in a
// sentence for the user ("300 is not a channel value from 0 to 255").
struct ColourTextResult {
    std::optional<Colour> colour;
    std::string reason; // empty when there is a colour
};

// Reads the colour texts that CSS and design tools write, white space around
// ignored: hex with or without '#' ("F14E23", "#f14e23", "#abc"); rgb() and
// rgba() with commas or spaces, in numbers or percents ("rgb(10 20 30 / 50%)");
// hsl() and hsla() (hue in degrees, or with deg, grad, rad or turn);
// oklch(); and CSS colour names. Opacity is read and ignored: a place shows
// only opaque colours. Values out of range are refused, not clamped.
ColourTextResult parseColourText(std::string_view text);

} // namespace tintara
