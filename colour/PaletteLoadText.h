// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <cstddef>
#include <string>

namespace tintara {

// What the window says after loading a palette of that many colours into the
// swatches, when the two counts differ: "Loaded 7 colours into the first 7
// swatches", "Loaded the first 22 of 256 colours", "The palette holds no
// colours". Empty when every swatch took one colour and none was left over.
std::string paletteLoadText(std::size_t paletteColours, std::size_t swatches);

} // namespace tintara
