// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Mixing.h"

#include "PigmentSolver.h"

namespace tintara {

// Mixes and solves by the set's model: averaging channels for Light, pigments otherwise. The
// pigment side gets its paints through whole().
Colour mixShares(const PaintSet& paints, const FourShares& shares)
{
    if (paints.model == MixingModel::Light)
        return mixInSlotOrder(paints.colours, shares);
    // All-zero shares give black before a pigment mix is made, the colour PaintMixer::remix
    // returns for them too.
    if (shares == FourShares{})
        return colours::black;
    return PigmentMix(paints.whole())(shares);
}

std::optional<MixSolution> solveMixture(const PaintSet& paints, Colour target, std::stop_token stop, int threads)
{
    if (paints.model == MixingModel::Light)
        return solveMix(paints.colours, target, std::move(stop), threads);
    return solvePigmentMix(paints.whole(), target, std::move(stop), threads);
}

FourPaintsWhole PaintSet::whole() const
{
    FourPaintsWhole paints = plainPaints(colours, strengths);
    // plainPaints gets just colours and strengths, so the pigments are added here; null stays
    // null.
    for (int k = 0; k < 4; ++k)
        paints[k].pigment = pigments[k];
    return paints;
}

} // namespace tintara
