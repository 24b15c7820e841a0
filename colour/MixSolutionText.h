// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixSolver.h"

#include <string>

namespace tintara {

// How close a mixture comes to its target, in UTF-8: "ΔE 1.4, hardly visible",
// and for a target outside reach "ΔE 12.3, far: outside what these paints can mix".
// ΔE is shown to one decimal, and the words follow the value shown: below 1
// "not visible", below 2.3 "hardly visible", below 5 "visible", else "far".
// A difference that is not visible is never called outside reach.
std::string differenceText(double deltaE, bool withinReach);
std::string mixSolutionText(const MixSolution& solution);

} // namespace tintara
