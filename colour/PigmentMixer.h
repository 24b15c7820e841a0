// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// Users of the mixers round and map colours into sRGB with it as well.
#include "Gamut.h"
#include "MixInSlotOrder.h"
#include "Pigment.h"
#include "Reflectance.h"

#include <array>

namespace tintara {

using FourStrengths = std::array<double, 4>;
constexpr FourStrengths DefaultStrengths{DefaultStrength, DefaultStrength, DefaultStrength, DefaultStrength};
using FourPaintsWhole = std::array<Paint, 4>;

// Four plain colours of these strengths.
FourPaintsWhole plainPaints(const FourPaints& colours, const FourStrengths& strengths = DefaultStrengths);

// Four paints mixed like paint (two-constant Kubelka-Munk): per band, the
// mixture's absorption K and scattering S are the sums of the paints' K and
// S, each times its share and strength; its colour is that of its K/S. Only
// the ratios of the shares count; a paint of share 0 takes no part, and when
// every share is 0 the four take equal shares.
class PigmentMix {
public:
    explicit PigmentMix(const FourPaintsWhole& paints);
    // Four plain colours.
    PigmentMix(const FourPaints& colours, const FourStrengths& strengths);

    Colour operator()(const FourShares& shares) const;
    // The K/S of the mixture with these shares (not all 0).
    Curve absorptionFor(const std::array<double, 4>& shares) const;

    // Each paint's K/S.
    const std::array<Curve, 4>& absorptions() const { return m_absorptions; }
    // What a share of each paint adds to the mixture's scattering in each
    // band: its strength times its S.
    const std::array<Curve, 4>& weights() const { return m_weights; }

private:
    void rank(const FourPaints& colours, const FourStrengths& strengths);

    std::array<Curve, 4> m_absorptions{};
    std::array<Curve, 4> m_weights{};
    // The paints ranked by colour, strength and curves: sums run in an order
    // fixed by the paints, not by their slots.
    std::array<int, 4> m_rank{};
};

// The mixture of the paints at these shares (not all 0) as a paint of its
// own, a premix: its K and S are the mixture's, so that mixed again it gives
// what mixing its paints directly would; its ingredients are the paints
// that are no premix themselves, each once, with their parts of the whole.
Paint premixOf(const FourPaintsWhole& paints, const FourShares& shares);

// A premix's pigment made again from its ingredients.
Pigment premixPigment(std::vector<Ingredient> ingredients);

Colour mixPigments(const FourPaints& paints, const FourShares& shares,
                   const FourStrengths& strengths = DefaultStrengths);

} // namespace tintara
