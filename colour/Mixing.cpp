// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Mixing.h"

#include "PigmentSolver.h"

namespace tintara {

Colour mixShares(const PaintSet& paints, const FourShares& shares)
{
    if (paints.model == MixingModel::Light)
        return mixInSlotOrder(paints.colours, shares);
    if (shares == FourShares{})
        return colours::black;
    return mixPigments(paints.colours, shares, paints.strengths);
}

std::optional<MixSolution> solveMixture(const PaintSet& paints, Colour target, std::stop_token stop, int threads)
{
    if (paints.model == MixingModel::Light)
        return solveMix(paints.colours, target, std::move(stop), threads);
    return solvePigmentMix(paints.colours, paints.strengths, target, std::move(stop), threads);
}

} // namespace tintara
