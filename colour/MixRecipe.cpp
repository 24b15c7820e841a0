// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixRecipe.h"

#include "ColourDifference.h"
#include "CssColourNames.h"
#include "MixSolutionText.h"

#include <algorithm>
#include <cctype>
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

std::array<std::string, 4> paintNames(const FourPaints& paints, const std::array<std::string, 4>& given)
{
    std::array<std::string, 4> names;
    for (int k = 0; k < 4; ++k) {
        names[k] = given[k].empty() ? nearestCssName(paints[k]) : given[k];
        if (given[k].empty() && !names[k].empty())
            names[k][0] = static_cast<char>(std::toupper(static_cast<unsigned char>(names[k][0])));
    }
    std::array<std::string, 4> told = names;
    for (int k = 0; k < 4; ++k)
        if (std::count(names.begin(), names.end(), names[k]) > 1)
            told[k] += " (paint " + std::to_string(k + 1) + ")";
    return told;
}

std::string recipeText(const MixRecipe& recipe, const std::array<std::string, 4>& names, Wording wording)
{
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return recipe.parts[a] > recipe.parts[b]; });
    std::string text;
    for (int k : order) {
        if (recipe.parts[k] == 0)
            continue;
        if (!text.empty())
            text += ", ";
        const char* parts = wording != Wording::Full ? " " : recipe.parts[k] == 1 ? " part " : " parts ";
        text += std::to_string(recipe.parts[k]) + parts + names[k];
    }
    std::string difference = differenceText(recipe.deltaE, recipe.withinReach);
    if (wording == Wording::Shortest)
        difference = difference.substr(0, difference.find(','));
    return text + ": " + difference;
}

} // namespace tintara
