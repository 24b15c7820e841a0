// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "GimpPalette.h"

#include <QString>

#include <vector>

namespace tintara {

// The colours, with their names, of a GIMP palette file, all of them (the window says how many
// fit, see paletteLoadText). Throws std::runtime_error naming the file when it
// cannot be read or is no such palette, and the line and value that hold no colour.
std::vector<PaletteEntry> readPaletteFile(const QString& fileName);

// Writes the colours as a GIMP palette named after the file (as GIMP names
// the palettes it saves: the file's name without the folder and ".gpl"), whole or not at
// all, as samples are written. Throws std::runtime_error naming the file when
// it cannot be written.
void writePaletteFile(const QString& fileName, const std::vector<PaletteEntry>& entries);

} // namespace tintara
