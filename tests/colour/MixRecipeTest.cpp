// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"
#include "MixRecipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace tintara {
namespace {

const FourPaints Primaries{colours::red, colours::lime, colours::blue, colours::white};
const FourPaints StartPaints{makeColour(235, 20, 74), colours::yellow, makeColour(82, 98, 245), colours::white};

MixSolution optimumFor(const PaintSet& paints, Colour target)
{
    return *solveMixture(paints, target);
}

TEST(MixRecipeTest, FindsTheSimplestPartsThatAreCloseEnough)
{
    struct Case {
        const char* what;
        PaintSet paints;
        FourShares mixedFrom; // the target is what these parts mix
        FourShares parts;     // the recipe expected
    };
    const Case cases[] = {
        {"light, two parts red to one of white", {Primaries, DefaultStrengths, MixingModel::Light}, {2, 0, 0, 1}, {2, 0, 0, 1}},
        {"paint, three parts blue to one of yellow", {StartPaints, DefaultStrengths, MixingModel::Paint}, {0, 1, 3, 0}, {0, 1, 3, 0}},
        {"paint, a strong red", {Primaries, {5, 1, 1, 1}, MixingModel::Paint}, {1, 0, 0, 4}, {1, 0, 0, 4}},
        {"paint, one paint alone", {StartPaints, DefaultStrengths, MixingModel::Paint}, {0, 0, 7, 0}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Colour target = mixShares(c.paints, sharesOfRecipe(c.mixedFrom));
        const MixSolution optimum = optimumFor(c.paints, target);
        const MixRecipe recipe = simplestRecipe(c.paints, target, optimum);
        EXPECT_EQ(recipe.parts, c.parts) << c.what;
        EXPECT_LE(recipe.deltaE, optimum.deltaE + 1) << c.what;
        EXPECT_EQ(recipe.deltaE,
                  ciede2000(labFromColour(target), labFromColour(mixShares(c.paints, sharesOfRecipe(recipe.parts)))));
    }
}

// Every recipe whose parts are each at most `most`, the slots in `used` only,
// tried one by one: the simplest that comes within ΔE 1 of the optimum, as
// (paints, total, difference, parts).
std::tuple<int, int, double, FourShares> PlainSimplest(const PaintSet& paints, Colour target, double optimum, int most,
                                                       std::array<bool, 4> used)
{
    const Lab wanted = labFromColour(target);
    std::tuple<int, int, double, FourShares> best{5, 0, 0, {}};
    FourShares p{};
    for (p[0] = 0; p[0] <= (used[0] ? most : 0); ++p[0])
        for (p[1] = 0; p[1] <= (used[1] ? most : 0); ++p[1])
            for (p[2] = 0; p[2] <= (used[2] ? most : 0); ++p[2])
                for (p[3] = 0; p[3] <= (used[3] ? most : 0); ++p[3]) {
                    if (p == FourShares{} || std::gcd(std::gcd(p[0], p[1]), std::gcd(p[2], p[3])) != 1)
                        continue;
                    const double d = ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(p))));
                    if (d > optimum + 1)
                        continue;
                    const std::tuple<int, int, double, FourShares> said{
                        4 - int(std::count(p.begin(), p.end(), 0)), p[0] + p[1] + p[2] + p[3], d, p};
                    best = std::min(best, said);
                }
    return best;
}

// A touch of a strong paint in much white, as painters mix tints: the recipe
// says it in any proportion, the simplest of all recipes a plain search finds.
TEST(MixRecipeTest, SaysATouchOfAPaintInAnyProportion)
{
    const Colour phthalo = makeColour(0x0F, 0x26, 0x5C);
    const PaintSet strong{{phthalo, colours::yellow, makeColour(150, 30, 40), colours::white}, {6, 1, 1, 1}, MixingModel::Paint};
    const PaintSet light{Primaries, DefaultStrengths, MixingModel::Light};
    const struct {
        const char* what;
        PaintSet paints;
        FourShares mixedFrom;
        int most;               // the plain search's largest part
        std::array<bool, 4> used; // the slots it tries
    } cases[] = {
        {"1 to 49 like paint", strong, {1, 0, 0, 49}, 100, {true, false, false, true}},
        {"1 to 99 like paint", strong, {1, 0, 0, 99}, 100, {true, false, false, true}},
        {"3 to 97 like paint", strong, {3, 0, 0, 97}, 100, {true, false, false, true}},
        {"1 to 49 like light", light, {1, 0, 0, 49}, 100, {true, false, false, true}},
        {"three paints like paint", strong, {1, 0, 4, 45}, 50, {true, false, true, true}},
    };
    for (const auto& c : cases) {
        const Colour target = mixShares(c.paints, sharesOfRecipe(c.mixedFrom));
        MixSolution optimum;
        optimum.shares = sharesOfRecipe(c.mixedFrom);
        optimum.deltaE = 0; // the target is that mixture
        const MixRecipe recipe = simplestRecipe(c.paints, target, optimum);
        const auto [paints, total, deltaE, parts] = PlainSimplest(c.paints, target, 0, c.most, c.used);
        EXPECT_LE(recipe.deltaE, 1) << c.what;
        const int recipePaints = 4 - int(std::count(recipe.parts.begin(), recipe.parts.end(), 0));
        const int recipeTotal = recipe.parts[0] + recipe.parts[1] + recipe.parts[2] + recipe.parts[3];
        // As simple as the simplest the plain search finds, and the same where it tried everything.
        EXPECT_LE(std::tie(recipePaints, recipeTotal), std::tie(paints, total)) << c.what;
        if (std::count(c.used.begin(), c.used.end(), true) == 2) {
            EXPECT_EQ(recipe.parts, parts) << c.what;
        }
        EXPECT_GT(recipeTotal, MostRecipeParts) << c.what << ": more parts than the old limit";
    }
}

// No recipe comes within 1 of the optimum: the nearest of those tried.
TEST(MixRecipeTest, WithoutARecipeCloseEnoughSaysTheNearest)
{
    const PaintSet paints{Primaries, DefaultStrengths, MixingModel::Light};
    MixSolution optimum;
    optimum.shares = {2, 0, 0, 98};
    optimum.deltaE = 0;
    const Colour target = colours::black; // an average of red, green, blue and white is never dark
    const MixRecipe recipe = simplestRecipe(paints, target, optimum);
    const Lab wanted = labFromColour(target);
    EXPECT_GT(recipe.deltaE, 1);
    for (const FourShares& other : {FourShares{1, 0, 0, 49}, FourShares{1, 0, 0, 11}, FourShares{0, 1, 0, 0}})
        EXPECT_LE(recipe.deltaE, ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(other)))));
}

TEST(MixRecipeTest, SharesOfARecipeFillTheSliders)
{
    EXPECT_EQ(sharesOfRecipe({2, 0, 0, 1}), (FourShares{100, 0, 0, 50}));
    EXPECT_EQ(sharesOfRecipe({3, 1, 0, 0}), (FourShares{99, 33, 0, 0}));
    EXPECT_EQ(sharesOfRecipe({1, 0, 0, 49}), (FourShares{2, 0, 0, 98}));
}

TEST(MixRecipeTest, NamesAndOrder)
{
    EXPECT_EQ(paintNames(StartPaints), (std::array<PaintName, 4>{{{"crimson", true},
                                                                {"yellow", true},
                                                                {"mediumslateblue", true},
                                                                {"white", true}}}));
    EXPECT_EQ(paintNames({colours::yellow, colours::yellow, colours::blue, colours::white}, {"", "", "Ultramarine", ""}),
              (std::array<PaintName, 4>{{{"yellow", true}, {"yellow", true}, {"Ultramarine", false}, {"white", true}}}));

    EXPECT_EQ(recipeOrder({{0, 2, 1, 0}, 1.84, true}), (std::vector<int>{1, 2}));
    EXPECT_EQ(recipeOrder({{1, 0, 0, 0}, 0, true}), (std::vector<int>{0}));
    EXPECT_EQ(recipeOrder({{1, 3, 1, 5}, 12.3, false}), (std::vector<int>{3, 1, 0, 2}));
}

} // namespace
} // namespace tintara
