// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tintara {

// GIMP's palette format (.gpl), which GIMP, Inkscape and Krita read and write:
// a "GIMP Palette" line, optional "Name:" and "Columns:" lines, comments
// starting with '#', then one colour a line as three numbers from 0 to 255
// and an optional name.

// A text that is not such a palette; the message says why, the caller names the file.
class PaletteFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The palette's colours in file order. Throws PaletteFormatError.
std::vector<Colour> parseGimpPalette(std::string_view text);

// A palette of the colours, named, each colour named by its hex text.
std::string gimpPaletteText(const std::string& name, const std::vector<Colour>& colours);

} // namespace tintara
