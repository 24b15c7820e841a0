// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixSolver.h"
#include "PigmentMixer.h"

#include <optional>
#include <span>
#include <stop_token>

namespace tintara {

// solveMix for mixing like paint: the share vector whose mixture by
// PigmentMix is nearest to the target by CIEDE2000, over all 101^4 vectors
// but (0, 0, 0, 0), with the same rules among equal differences: the
// smallest total of shares, then the first in slot order. Exact, and the
// same on any number of threads (0: one per core). Returns nothing once stop
// is requested. withinReach is false when the nearest mixture is far
// (FarDifference or more).
std::optional<MixSolution> solvePigmentMix(const FourPaintsWhole& paints, Colour target, std::stop_token stop = {},
                                           int threads = 0);

// The most paints a paint box holds.
inline constexpr int MaxPaintBoxSize = 24;

// What a paint box mixes nearest to a target.
struct PaintBoxSolution {
    int count = 0;               // paints taken, 1 to 4
    std::array<int, 4> paints{}; // the first count: their places in the box, rising
    FourShares shares{};         // the first count: theirs, each 1 to 100
    Colour mixed = 0;            // PigmentMix of those paints at those shares
    double deltaE = 0;
    bool withinReach = true;
};

// The mixture nearest to the target by CIEDE2000 over every choice of up to
// four of the box's paints and every vector of their shares (each 0 to 100),
// mixed like paint. Among exactly equal differences the fewest paints win,
// then the smallest total of shares, then the first paints in the box's
// order, then the first shares. Exact, and the same on any number of threads
// (0: one per core). Returns nothing for an empty box or once stop is
// requested.
std::optional<PaintBoxSolution> solvePaintBox(std::span<const Paint> box, Colour target, std::stop_token stop = {},
                                              int threads = 0);

} // namespace tintara
