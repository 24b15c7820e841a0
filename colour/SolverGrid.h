// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The mix solvers on a smaller grid of shares, each 0 to maxShare (1 to 100),
// by the very search they run on 0 to 100, so that a test can hold them
// against a scan of every vector. withinReach is left true: it is about the
// whole grid.

#include "MixSolver.h"
#include "PigmentMixer.h"
#include "PigmentSolver.h"

#include <optional>
#include <stop_token>

namespace tintara {

std::optional<MixSolution> solveMixOnGrid(int maxShare, const FourPaints& paints, Colour target,
                                          std::stop_token stop = {}, int threads = 0);

std::optional<MixSolution> solvePigmentMixOnGrid(int maxShare, const FourPaintsWhole& paints, Colour target,
                                                 std::stop_token stop = {}, int threads = 0);

std::optional<PaintBoxSolution> solvePaintBoxOnGrid(int maxShare, std::span<const Paint> box, Colour target,
                                                    std::stop_token stop = {}, int threads = 0);

} // namespace tintara
