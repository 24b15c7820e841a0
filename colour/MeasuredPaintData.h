// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Reflectance.h"

#include <span>

namespace tintara {

// The spectra the built-in measured paints are fitted from, as reflectance
// from 0 to 1 in the mixer's bands (MeasuredPaintData.cpp, made by
// scripts/make-measured-paints.py from the published measurements).

// A paint alone, and one tint of it with its set's white by these parts.
struct MeasuredPaintSpectra {
    const char* name;
    Curve masstone;
    Curve tint;
    double paintParts;
    double whiteParts;
};

// A set of paints measured together, with the white their tints were mixed with.
struct MeasuredSetSpectra {
    const char* palette;
    const char* whiteName;
    Curve white;
    std::span<const MeasuredPaintSpectra> paints;
};

std::span<const MeasuredSetSpectra> measuredSetSpectra();

// The oil set's zinc white mixed with bone black, whose masstone was not
// measured: mixtures to check a fit against rather than paints.
struct MeasuredMixtureSpectrum {
    double whiteParts;
    double blackParts;
    Curve reflectance;
};

std::span<const MeasuredMixtureSpectrum> zincWhiteBoneBlackSpectra();

} // namespace tintara
