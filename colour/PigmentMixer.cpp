// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PigmentMixer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>

namespace tintara {

// Strength is folded into the scattering here, so a mixture later needs only the shares. The
// ranking comes last because its key reads the curves this loop fills.
PigmentMix::PigmentMix(const FourPaintsWhole& paints)
{
    FourPaints colours{};
    FourStrengths strengths{};
    for (int k = 0; k < 4; ++k) {
        const Pigment pigment = pigmentOf(paints[k]);
        m_absorptions[k] = pigment.ks;
        for (int i = 0; i < BandCount; ++i)
            m_weights[k][i] = paints[k].strength * pigment.scattering[i];
        colours[k] = paints[k].colour;
        strengths[k] = paints[k].strength;
    }
    rank(colours, strengths);
}

FourPaintsWhole plainPaints(const FourPaints& colours, const FourStrengths& strengths)
{
    FourPaintsWhole paints{};
    for (int k = 0; k < 4; ++k)
        paints[k] = {colours[k], {}, strengths[k], {}};
    return paints;
}

PigmentMix::PigmentMix(const FourPaints& colours, const FourStrengths& strengths)
    : PigmentMix(plainPaints(colours, strengths))
{
}

// A paint's rank is the number of paints whose key is less than its own, so identical paints share
// a rank: A, B, A, C with A < B < C rank 0, 2, 0, 3.
void PigmentMix::rank(const FourPaints& colours, const FourStrengths& strengths)
{
    const auto key = [&](int k) {
        return std::tie(colours[k], strengths[k], m_absorptions[k], m_weights[k]);
    };
    for (int k = 0; k < 4; ++k) {
        m_rank[k] = 0;
        for (int j = 0; j < 4; ++j)
            m_rank[k] += key(j) < key(k);
    }
}

Curve PigmentMix::absorptionFor(const std::array<double, 4>& shares) const
{
    // Summed in an order fixed by the paints and their shares alone, not by
    // their slots, so that the same paints in other slots mix to the bit alike.
    std::array<int, 4> order{0, 1, 2, 3};
    // The shares part paints of equal rank. Where both are equal the terms are identical too, so
    // either order gives the same sum.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::tie(m_rank[a], shares[a]) < std::tie(m_rank[b], shares[b]); });
    Curve ks{};
    for (int i = 0; i < BandCount; ++i) {
        double absorption = 0, scattering = 0;
        for (int k : order) {
            const double c = shares[k] * m_weights[k][i];
            absorption += c * m_absorptions[k][i];
            scattering += c;
        }
        // Shares 1 and 3 of paints with weight 2 and K/S 0.1 and 0.5 give (0.2 + 3) / 8 = 0.4.
        // Shares all 0 would divide 0 by 0, which the caller must rule out.
        ks[i] = absorption / scattering;
    }
    return ks;
}

Colour PigmentMix::operator()(const FourShares& shares) const
{
    const bool none = shares == FourShares{};
    std::array<double, 4> amounts{};
    for (int k = 0; k < 4; ++k)
        amounts[k] = none ? 1 : shares[k];
    return colourOfAbsorption(absorptionFor(amounts));
}

namespace {

// Adds a paint's part to the ingredients: a premix's own ingredients in
// proportion, its strength multiplying theirs; the same paint once.
void addIngredient(std::vector<Ingredient>& ingredients, const Paint& paint, double part)
{
    if (paint.pigment && !paint.pigment->ingredients.empty()) {
        // Copied by value, so that scaling the strength leaves the premix's own list as it was. An
        // ingredient of part 0.25 and strength 3, in a premix of part 0.5 and strength 2, goes in
        // with part 0.125 and strength 6.
        for (Ingredient inner : paint.pigment->ingredients) {
            inner.paint.strength *= paint.strength;
            addIngredient(ingredients, inner.paint, part * inner.part);
        }
        return;
    }
    for (Ingredient& known : ingredients)
        if (known.paint == paint) {
            known.part += part;
            return;
        }
    ingredients.push_back({paint, part});
}

} // namespace

Paint premixOf(const FourPaintsWhole& paints, const FourShares& shares)
{
    // Made from its ingredients, as a kept premix is made again.
    std::vector<Ingredient> ingredients;
    const double total = shares[0] + shares[1] + shares[2] + shares[3];
    for (int k = 0; k < 4; ++k)
        if (shares[k] > 0)
            addIngredient(ingredients, paints[k], shares[k] / total);
    auto pigment = std::make_shared<Pigment>(premixPigment(std::move(ingredients)));
    // The braces are evaluated left to right, so the K/S is read before the pointer is moved away.
    // The paints' own strengths are already in the scattering.
    return {colourOfAbsorption(pigment->ks), {}, DefaultStrength, std::move(pigment)};
}

Pigment premixPigment(std::vector<Ingredient> ingredients)
{
    Pigment premix;
    Curve absorption{};
    double total = 0;
    for (const Ingredient& ingredient : ingredients) {
        const Pigment pigment = pigmentOf(ingredient.paint);
        total += ingredient.part;
        for (int i = 0; i < BandCount; ++i) {
            const double s = ingredient.part * ingredient.paint.strength * pigment.scattering[i];
            premix.scattering[i] += s;
            absorption[i] += s * pigment.ks[i];
        }
    }
    // The K/S is taken from the summed scattering before that is divided by the parts; the other
    // way round it would come out too large by the factor total. Parts 1 and 3, strength 1,
    // scattering 2 and K/S 0.1 and 0.5 give K/S 3.2 / 8 = 0.4 and scattering 8 / 4 = 2.
    for (int i = 0; i < BandCount; ++i) {
        premix.ks[i] = absorption[i] / premix.scattering[i];
        premix.scattering[i] /= total;
    }
    premix.ingredients = std::move(ingredients);
    return premix;
}

// Works out the paints' curves and ranks at each call; for many mixtures of the same paints, keep
// one PigmentMix.
Colour mixPigments(const FourPaints& paints, const FourShares& shares, const FourStrengths& strengths)
{
    return PigmentMix(paints, strengths)(shares);
}

} // namespace tintara
