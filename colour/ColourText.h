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

// "oklch(62.8% 0.25768 29.23)": lightness in percent (up to 2 decimals),
// chroma (up to 5) and hue in degrees (up to 2), trailing zeros dropped: the
// fewest digits with which every colour reads back as itself. A colour
// without chroma has hue 0, as CSS writes white: "oklch(100% 0 0)".
std::string oklchText(Colour colour);

// Why a text names no colour. The window words each, with the piece of text
// it is about and, where one is told, a count.
enum class ColourRefusal {
    None,
    EmptyText,
    NotAColour,          // piece: the text
    Transparent,
    NotHexDigits,        // piece: the text
    HexDigitCount,       // piece: the text; count: its digits
    NotANumber,          // piece: the value
    ChannelRange,        // piece: the value, not from 0 to 255
    ChannelPercentRange, // piece: the value, not from 0% to 100%
    NotAHue,             // piece: the value
    SaturationRange,     // piece: the value
    LightnessRange,      // piece: the value
    ChromaRange,         // piece: the value
    NotAnOpacity,        // piece: the value
    MissingValue,        // between two commas
    MixedSeparators,     // commas and spaces both
    OneOpacity,          // not one value after the '/'
    NoClosingBracket,    // piece: the text
    TextAfterBracket,    // piece: the text up to its ')'
    OklchCommas,
    RgbValueCount,       // piece: the text; count: its values
    HslValueCount,       // piece: the text; count: its values
    OklchValueCount,     // piece: the text; count: its values
    OutsideSrgb,         // piece: the text
};

// What a colour text names: the colour, or why the text names none. A piece
// is cut short, between UTF-8 characters, when long (a whole page may come
// from the clipboard).
struct ColourTextResult {
    std::optional<Colour> colour;
    ColourRefusal refusal = ColourRefusal::None;
    std::string piece;
    long long count = 0;
};

// Reads the colour texts that CSS and design tools write, white space around
// ignored: hex with or without '#' ("F14E23", "#f14e23", "#abc"); rgb() and
// rgba() with commas or spaces, in numbers or percents ("rgb(10 20 30 / 50%)");
// hsl() and hsla() (hue in degrees, or with deg, grad, rad or turn);
// oklch(); and CSS colour names. Opacity is read and ignored: a place shows
// only opaque colours. Values out of range are refused, not clamped.
ColourTextResult parseColourText(std::string_view text);

} // namespace tintara
