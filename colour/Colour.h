#pragma once

#include <cstdint>
#include <string>

namespace tintara {

// A colour as the windows store it: 0x00BBGGRR for an RGB colour, red in the
// low byte. A top byte of 0xFF marks a system colour of the desktop scheme,
// which is only ever stored and painted, never split into channels.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);

constexpr bool IsSystemColour(TColor c) { return (static_cast<std::uint32_t>(c) >> 24) == 0xFF; }

// Bits 24 to 31 are never looked at.
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

// Each argument is cut to its low 8 bits, so the result is always an RGB colour.
constexpr TColor MakeColour(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The nearest integer, a tie going to the even neighbour (202.5 -> 202, 127.5 -> 128).
// Independent of the floating-point environment's rounding mode.
long long RoundHalfEven(double x);

// The decimal text of a colour's number, as proposed for a sample's file name.
std::string ColourNumberText(TColor c);

} // namespace tintara
