// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QString>

#include <vector>

namespace tintara {

// The colours of a GIMP palette file. Throws std::runtime_error naming the
// file when it cannot be read or is no such palette.
std::vector<Colour> readPaletteFile(const QString& fileName);

// Writes the colours as a GIMP palette, whole or not at all, as samples are
// written. Throws std::runtime_error naming the file when it cannot be written.
void writePaletteFile(const QString& fileName, const std::vector<Colour>& colours);

} // namespace tintara
