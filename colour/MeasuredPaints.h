// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Pigment.h"

#include <string>
#include <vector>

namespace tintara {

// A set of real paints whose pigments were fitted from measured spectra: each
// paint's colour is its masstone as the mixer shows it, its strength 1, and its
// pigment names the palette and the entry (MeasuredSource). The set's white,
// which the tints were mixed with, is an entry of its own.
struct MeasuredPalette {
    std::string name;
    std::vector<Paint> paints;
};

// "Oil paints (measured)" and "Acrylic paints (measured)": fitted once, on
// first use, and never changed.
const std::vector<MeasuredPalette>& measuredPalettes();

// The pigment of a measured palette's entry, found by its names again; null
// when no palette holds such an entry.
PigmentPtr findMeasuredPigment(const MeasuredSource& source);

} // namespace tintara
