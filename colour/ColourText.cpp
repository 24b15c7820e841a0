// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourText.h"

#include <cstdio>

namespace tintara {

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

std::optional<Colour> parseCssRgb(std::string_view text)
{
    int channels[3];
    char close = 0;
    int length = 0;
    const std::string copy(text); // sscanf needs the terminating NUL
    if (std::sscanf(copy.c_str(), "rgb(%d ,%d ,%d %c%n", &channels[0], &channels[1], &channels[2], &close, &length) != 4 ||
        close != ')' || static_cast<std::size_t>(length) != copy.size())
        return std::nullopt;
    for (const int channel : channels)
        if (channel < 0 || channel > 255)
            return std::nullopt;
    return makeColour(channels[0], channels[1], channels[2]);
}

std::string spokenColourText(Colour colour)
{
    return hexText(colour) + ", red " + std::to_string(redOf(colour)) + ", green " + std::to_string(greenOf(colour)) +
           ", blue " + std::to_string(blueOf(colour));
}

} // namespace tintara
