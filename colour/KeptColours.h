// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "WindowModel.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tintara {

// The window's colours as kept between runs: a GIMP palette of the 22
// swatches, which other programs read as it is, whose comment lines carry the
// picked colour, the structure colour, the paints with their shares and bars,
// and the mixed colour as shown.

class KeptColoursError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string keptColoursText(const WindowState& state);

// The state that the text keeps; the mixer starts afresh from the kept paints.
// Throws KeptColoursError saying what is wrong.
WindowState parseKeptColours(std::string_view text);

} // namespace tintara
