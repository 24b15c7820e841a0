// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixInSlotOrder.h"

#include <optional>
#include <stop_token>

namespace tintara {

// From this difference on a mixture is far from its target.
inline constexpr double FarDifference = 5;

struct MixSolution {
    FourShares shares{};  // each 0 to 100, not all 0
    Colour mixed = 0;     // mixInSlotOrder(paints, shares)
    double deltaE = 0;    // ciede2000(Lab of the target, Lab of mixed)
    bool withinReach = true; // see withinReach() in MixReach.h
};

// The share vector whose mixture, set in slot order (mixInSlotOrder), is
// nearest to the target by CIEDE2000, over all 101^4 vectors but (0, 0, 0, 0).
// Among exactly equal differences the smallest total of shares wins, then the
// first in order of (share 1, share 2, share 3, share 4). The answer does not
// depend on the number of threads (0: one per core). Returns nothing once
// stop is requested; a request takes effect within a few milliseconds.
std::optional<MixSolution> solveMix(const FourPaints& paints, Colour target, std::stop_token stop = {},
                                    int threads = 0);

} // namespace tintara
