// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixRecipe.h"

#include "ColourDifference.h"
#include "CssColourNames.h"

#include <algorithm>
#include <numeric>
#include <set>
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

namespace {

FourShares lowestTerms(FourShares parts)
{
    const int common = std::gcd(std::gcd(parts[0], parts[1]), std::gcd(parts[2], parts[3]));
    for (int& part : parts)
        part /= common;
    return parts;
}

// The recipes worth saying: every one of at most MostRecipeParts parts in
// all, and, along the optimum's proportions, the whole numbers either side
// of them at every larger total, while the largest part stays a share the
// sliders can set: a touch of a strong paint in much white, 1 to 49, is
// found as surely as 2 to 1.
std::set<FourShares> candidateRecipes(const FourShares& optimum)
{
    std::set<FourShares> recipes;
    FourShares p{};
    for (int total = 1; total <= MostRecipeParts; ++total)
        for (p[0] = total; p[0] >= 0; --p[0])
            for (p[1] = total - p[0]; p[1] >= 0; --p[1])
                for (p[2] = total - p[0] - p[1]; p[2] >= 0; --p[2]) {
                    p[3] = total - p[0] - p[1] - p[2];
                    recipes.insert(lowestTerms(p));
                }
    const int sum = optimum[0] + optimum[1] + optimum[2] + optimum[3];
    const int most = *std::max_element(optimum.begin(), optimum.end());
    if (sum == 0)
        return recipes;
    for (int total = MostRecipeParts + 1; total * most <= MaxRecipePart * sum; ++total)
        for (int rounding = 0; rounding < 16; ++rounding) {
            FourShares parts{};
            for (int k = 0; k < 4; ++k) {
                const int below = optimum[k] * total / sum;
                parts[k] = below + ((rounding >> k) & 1 && optimum[k] * total % sum != 0);
            }
            if (parts != FourShares{} && *std::max_element(parts.begin(), parts.end()) <= MaxRecipePart)
                recipes.insert(lowestTerms(parts));
        }
    return recipes;
}

} // namespace

MixRecipe simplestRecipe(const PaintSet& paints, Colour target, const MixSolution& optimum)
{
    const Lab wanted = labFromColour(target);
    // Each recipe as (paints, total, difference, parts): in the order that
    // decides between two of them once both are close enough.
    using Said = std::tuple<int, int, double, FourShares>;
    std::vector<Said> recipes;
    for (const FourShares& p : candidateRecipes(optimum.shares)) {
        const double d = ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(p))));
        recipes.emplace_back(4 - static_cast<int>(std::count(p.begin(), p.end(), 0)), p[0] + p[1] + p[2] + p[3], d, p);
    }
    const auto difference = [](const Said& r) { return std::get<2>(r); };
    auto chosen = std::min_element(recipes.begin(), recipes.end(), [&](const Said& a, const Said& b) {
        const bool aEnough = difference(a) <= optimum.deltaE + 1, bEnough = difference(b) <= optimum.deltaE + 1;
        if (aEnough != bEnough)
            return aEnough;
        // Close enough: the simplest; neither: the nearest.
        return aEnough ? a < b
                       : std::tie(std::get<2>(a), std::get<0>(a), std::get<1>(a), std::get<3>(a)) <
                             std::tie(std::get<2>(b), std::get<0>(b), std::get<1>(b), std::get<3>(b));
    });
    return {std::get<3>(*chosen), difference(*chosen), optimum.withinReach};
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
