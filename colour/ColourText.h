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

// The colour of a CSS "rgb(r, g, b)" text, as cssRgbText writes it (spaces
// optional), or nothing.
std::optional<Colour> parseCssRgb(std::string_view text);

// "#CE7FFB, red 206, green 127, blue 251": what a screen reader says of a colour place.
std::string spokenColourText(Colour colour);

} // namespace tintara
