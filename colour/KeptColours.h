// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "GimpPalette.h"
#include "WindowModel.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tintara {

// The window's colours as kept between runs: a GIMP palette of the 22
// swatches, which other programs read as it is, whose comment lines carry the
// picked colour, the structure colour, the paints with their shares and bars,
// and the mixed colour as shown.

// What is wrong with a kept text, for the window to word.
struct KeptDamage {
    enum Kind {
        Palette,             // palette: why the swatches are no palette
        SwatchCount,         // number: the swatches it holds
        NoColour,            // key: the line's word ("picked", "paint", "bar", ...)
        NoNumber,            // key: the line's word; number: the largest allowed
        NoMixing,            // neither light nor paint
        NoSuchPaint,         // paint 0
        PaintWrittenWrongly, // number: the paint
        PaintStrength,       // number: the paint
        Missing,             // some of the window's colours
    };
    Kind kind = Missing;
    std::string key;
    long long number = 0;
    PaletteFault palette;
};

class KeptColoursError : public std::runtime_error {
public:
    explicit KeptColoursError(KeptDamage damage);
    const KeptDamage& damage() const { return m_damage; }

private:
    KeptDamage m_damage;
};

std::string keptColoursText(const WindowState& state);

// The state that the text keeps; the mixer starts afresh from the kept paints.
// Throws KeptColoursError saying what is wrong.
WindowState parseKeptColours(std::string_view text);

} // namespace tintara
