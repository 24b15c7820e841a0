// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixRecipe.h"

#include "ColourDifference.h"
#include "CssColourNames.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace tintara {

FourShares sharesOfRecipe(const FourShares& parts)
{
    const int most = *std::max_element(parts.begin(), parts.end());
    FourShares shares{};
    for (int k = 0; k < 4; ++k)
        shares[k] = parts[k] * (100 / most);
    return shares;
}

MixRecipe simplestRecipe(const PaintSet& paints, Colour target, const MixSolution& optimum)
{
    const Lab wanted = labFromColour(target);
    // Every recipe in its lowest terms, as (total, difference, parts): in the
    // order that decides between two of them once both are close enough.
    std::vector<std::tuple<int, double, FourShares>> recipes;
    FourShares p{};
    for (int total = 1; total <= MostRecipeParts; ++total)
        for (p[0] = total; p[0] >= 0; --p[0])
            for (p[1] = total - p[0]; p[1] >= 0; --p[1])
                for (p[2] = total - p[0] - p[1]; p[2] >= 0; --p[2]) {
                    p[3] = total - p[0] - p[1] - p[2];
                    if (std::gcd(std::gcd(p[0], p[1]), std::gcd(p[2], p[3])) != 1)
                        continue; // a simpler recipe, already there
                    const double d = ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(p))));
                    recipes.emplace_back(total, d, p);
                }
    const auto difference = [](const auto& r) { return std::get<1>(r); };
    auto chosen = std::min_element(recipes.begin(), recipes.end(), [&](const auto& a, const auto& b) {
        const bool aEnough = difference(a) <= optimum.deltaE + 1, bEnough = difference(b) <= optimum.deltaE + 1;
        if (aEnough != bEnough)
            return aEnough;
        // Close enough: the simplest; neither: the nearest.
        return aEnough ? a < b : std::tie(std::get<1>(a), std::get<0>(a), std::get<2>(a)) <
                                     std::tie(std::get<1>(b), std::get<0>(b), std::get<2>(b));
    });
    return {std::get<2>(*chosen), difference(*chosen), optimum.withinReach};
}

std::array<PaintName, 4> paintNames(const FourPaints& paints, const std::array<std::string, 4>& given)
{
    std::array<PaintName, 4> names;
    for (int k = 0; k < 4; ++k)
        names[k] = given[k].empty() ? PaintName{nearestCssName(paints[k]), true} : PaintName{given[k], false};
    return names;
}

std::vector<int> recipeOrder(const MixRecipe& recipe)
{
    std::vector<int> order;
    for (int k = 0; k < 4; ++k)
        if (recipe.parts[k] > 0)
            order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return recipe.parts[a] > recipe.parts[b]; });
    return order;
}

} // namespace tintara
