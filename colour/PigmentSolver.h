// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixSolver.h"
#include "PigmentMixer.h"

#include <optional>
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

} // namespace tintara
