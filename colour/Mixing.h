// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "MixSolver.h"
#include "PigmentMixer.h"

#include <optional>
#include <stop_token>

namespace tintara {

// How the four paints mix: the design's average of their channels, like
// light, or like paint, by their pigments (PigmentMixer.h).
enum class MixingModel { Light, Paint };

// The four paints as a mixture sees them.
struct PaintSet {
    FourPaints colours{};
    FourStrengths strengths = DefaultStrengths;
    MixingModel model = MixingModel::Light;
    std::array<PigmentPtr, 4> pigments{}; // null for a plain colour
    bool operator==(const PaintSet&) const = default;
    // The paints whole, as mixing like paint takes them.
    FourPaintsWhole whole() const;
};

// The colour the mixed colour shows once the shares are set in slot order.
Colour mixShares(const PaintSet& paints, const FourShares& shares);

// Mix from the paints in their model: solveMix or solvePigmentMix.
std::optional<MixSolution> solveMixture(const PaintSet& paints, Colour target, std::stop_token stop = {},
                                        int threads = 0);

} // namespace tintara
