// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintara {

struct CssColourName {
    std::string_view name; // lower case
    Colour colour;
};

// The 148 named colours of CSS, in the order CSS lists them (by name).
// "transparent" is not among them: no place can show it.
std::span<const CssColourName> cssColourNames();

// The colour of a CSS colour name, in any case ("teal", "Teal", "TEAL"), or nothing.
std::optional<Colour> cssNamedColour(std::string_view name);

// The CSS colour name nearest to the colour; an exact match gives its own
// name, and of two names at the same distance the first in CSS's order wins
// (aqua before cyan, gray before grey).
std::string nearestCssName(Colour colour);

} // namespace tintara
