// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <cstdint>
#include <string>

namespace tintara {

// A colour as the windows store it: 0x00BBGGRR for an RGB colour, red in the
// low byte. A top byte of 0xFF marks a system colour of the desktop scheme,
// which is only ever stored and painted, never split into channels.
using Colour = std::int32_t;

constexpr bool isSystemColour(Colour c) { return (static_cast<std::uint32_t>(c) >> 24) == 0xFF; }

// Bits 24 to 31 are never looked at.
constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }

// Each argument is cut to its low 8 bits, so the result is always an RGB colour.
constexpr Colour makeColour(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

namespace colours {
constexpr Colour black = makeColour(0, 0, 0);
constexpr Colour white = makeColour(255, 255, 255);
constexpr Colour yellow = makeColour(255, 255, 0);
constexpr Colour red = makeColour(255, 0, 0);
constexpr Colour lime = makeColour(0, 255, 0);
constexpr Colour blue = makeColour(0, 0, 255);
constexpr Colour navy = makeColour(0, 0, 128);
constexpr Colour aqua = makeColour(0, 255, 255);
// System colours of the desktop scheme: painted from the application's palette.
constexpr Colour buttonFace = static_cast<Colour>(0xFF00000F);
constexpr Colour windowText = static_cast<Colour>(0xFF000008);
} // namespace colours

// The nearest integer, a tie going to the even neighbour (202.5 -> 202, 127.5 -> 128).
// Independent of the floating-point environment's rounding mode.
long long roundHalfEven(double x);

// The decimal text of a colour's number, as proposed for a sample's file name.
std::string colourNumberText(Colour c);

} // namespace tintara
