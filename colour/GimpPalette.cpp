// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "GimpPalette.h"

#include "ColourText.h"

#include <charconv>
#include <cstdio>

namespace tintara {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads one channel from the front of text; false when there is none in range.
bool readChannel(std::string_view& text, int& channel)
{
    text = trimmed(text);
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, channel);
    if (error != std::errc() || channel < 0 || channel > 255)
        return false;
    // A number must end at white space or the line's end: "12abc" is no channel.
    if (next != end && *next != ' ' && *next != '\t')
        return false;
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}

} // namespace

std::vector<Colour> parseGimpPalette(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) // a byte-order mark some editors write
        text.remove_prefix(3);
    std::vector<Colour> colours;
    bool first = true;
    int lineNumber = 0;
    while (!text.empty() || first) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        if (first) {
            if (line != "GIMP Palette")
                throw PaletteFormatError("It is not a GIMP palette");
            first = false;
            continue;
        }
        if (line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:"))
            continue;
        std::string_view rest = line;
        int red = 0, green = 0, blue = 0;
        if (!readChannel(rest, red) || !readChannel(rest, green) || !readChannel(rest, blue))
            throw PaletteFormatError("Line " + std::to_string(lineNumber) + " holds no colour");
        colours.push_back(makeColour(red, green, blue));
    }
    return colours;
}

std::string gimpPaletteText(const std::string& name, const std::vector<Colour>& colours)
{
    std::string text = "GIMP Palette\nName: " + name + "\nColumns: 0\n#\n";
    for (const Colour colour : colours) {
        char line[16];
        std::snprintf(line, sizeof line, "%3d %3d %3d\t", redOf(colour), greenOf(colour), blueOf(colour));
        text += line + hexText(colour) + '\n';
    }
    return text;
}

} // namespace tintara
