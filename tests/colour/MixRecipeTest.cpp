// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourDifference.h"
#include "MixRecipe.h"

#include <gtest/gtest.h>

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

// No recipe of at most 12 parts comes within 1 of the optimum: the nearest of them.
TEST(MixRecipeTest, WithoutASimpleRecipeSaysTheNearest)
{
    const PaintSet paints{Primaries, DefaultStrengths, MixingModel::Light};
    MixSolution optimum;
    optimum.shares = {2, 0, 0, 98};
    optimum.deltaE = 0;
    const Colour target = mixShares(paints, optimum.shares);
    const MixRecipe recipe = simplestRecipe(paints, target, optimum);
    // A fiftieth of red: white alone is nearer than any red in twelve parts.
    EXPECT_EQ(recipe.parts, (FourShares{0, 0, 0, 1}));
    EXPECT_GT(recipe.deltaE, 1);
    const Lab wanted = labFromColour(target);
    for (const FourShares& other : {FourShares{1, 0, 0, 11}, FourShares{1, 0, 0, 10}, FourShares{0, 1, 0, 11}})
        EXPECT_LT(recipe.deltaE, ciede2000(wanted, labFromColour(mixShares(paints, sharesOfRecipe(other)))));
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
