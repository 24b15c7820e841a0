// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixRecipe.h"

#include "ColourDifference.h"
#include "CssColourNames.h"
#include "MixSolutionText.h"

#include <algorithm>
#include <numeric>
#include <tuple>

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
    const double enough = optimum.deltaE + 1;
    for (int total = 1; total <= MostRecipeParts; ++total) {
        std::optional<std::tuple<double, FourShares>> best;
        FourShares p{};
        for (p[0] = total; p[0] >= 0; --p[0])
            for (p[1] = total - p[0]; p[1] >= 0; --p[1])
                for (p[2] = total - p[0] - p[1]; p[2] >= 0; --p[2]) {
                    p[3] = total - p[0] - p[1] - p[2];
                    // A recipe with a common factor is a simpler one, already tried.
                    if (std::gcd(std::gcd(p[0], p[1]), std::gcd(p[2], p[3])) != 1)
                        continue;
                    const double d = ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(p))));
                    if (d <= enough && (!best || d < std::get<0>(*best)))
                        best = {d, p};
                }
        if (best)
            return {std::get<1>(*best), std::get<0>(*best), optimum.withinReach};
    }
    FourShares parts = optimum.shares;
    const int common = std::gcd(std::gcd(parts[0], parts[1]), std::gcd(parts[2], parts[3]));
    for (int& part : parts)
        part /= common;
    return {parts, optimum.deltaE, optimum.withinReach};
}

std::array<std::string, 4> paintNames(const FourPaints& paints, const std::array<std::string, 4>& given)
{
    std::array<std::string, 4> names;
    for (int k = 0; k < 4; ++k) {
        names[k] = given[k].empty() ? nearestCssName(paints[k]) : given[k];
        if (given[k].empty() && !names[k].empty())
            names[k][0] = static_cast<char>(names[k][0] - 'a' + 'A');
    }
    std::array<std::string, 4> told = names;
    for (int k = 0; k < 4; ++k)
        if (std::count(names.begin(), names.end(), names[k]) > 1)
            told[k] += " (paint " + std::to_string(k + 1) + ")";
    return told;
}

std::string recipeText(const MixRecipe& recipe, const std::array<std::string, 4>& names)
{
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return recipe.parts[a] > recipe.parts[b]; });
    std::string text;
    for (int k : order) {
        if (recipe.parts[k] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::to_string(recipe.parts[k]) + (recipe.parts[k] == 1 ? " part " : " parts ") + names[k];
    }
    return text + ": " + differenceText(recipe.deltaE, recipe.withinReach);
}

} // namespace tintara
