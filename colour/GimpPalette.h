// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "Pigment.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tintara {

// GIMP's palette format (.gpl), which GIMP, Inkscape and Krita read and write:
// a "GIMP Palette" line, optional "Name:" and "Columns:" lines, comments
// starting with '#', then one colour a line as three numbers from 0 to 255
// and an optional name.

// What keeps a text from being such a palette, for the window to word.
struct PaletteFault {
    enum Kind {
        NotAPalette, // line 0: no "GIMP Palette" first
        MissingValue, // channel: which one (0 red, 1 green, 2 blue)
        NotANumber,   // word: what stands there
        ChannelRange, // word: the number, not from 0 to 255
    };
    Kind kind = NotAPalette;
    int line = 0;
    int channel = 0;
    std::string word; // cut short when long: the file may be anything

    bool operator==(const PaletteFault&) const = default;
};

// A text that is no such palette, or one with a line that holds no colour.
// The caller names the file.
class PaletteFormatError : public std::runtime_error {
public:
    explicit PaletteFormatError(PaletteFault fault);
    const PaletteFault& fault() const { return m_fault; }

private:
    PaletteFault m_fault;
};

// A colour of a palette with the name it goes by there (empty when it has
// none of its own: GIMP's "Untitled", or the colour's own #RRGGBB), and as a
// paint its strength and pigment, which no palette file holds.
using PaletteEntry = Paint;

// The palette's entries, or only its colours, in file order. Throws PaletteFormatError.
std::vector<PaletteEntry> parsePaletteEntries(std::string_view text);
std::vector<Colour> parseGimpPalette(std::string_view text);

// The palette's name: what its first "Name:" line says, trimmed; empty when it
// has none. The text is not checked for being a palette.
std::string gimpPaletteName(std::string_view text);

// The text with its line breaks made spaces: one line of a file.
std::string asOneLine(std::string text);

// A palette of the entries, named, each entry by its name or else its hex
// text. Line breaks in names become spaces: each name is one line of the file.
std::string gimpPaletteText(const std::string& name, const std::vector<PaletteEntry>& entries);
std::string gimpPaletteText(const std::string& name, const std::vector<Colour>& colours);

} // namespace tintara
