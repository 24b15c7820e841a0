// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Mixing.h"

#include <array>
#include <string>
#include <vector>

namespace tintara {

// A mixture said in whole parts of the paints, as a painter measures it.
struct MixRecipe {
    FourShares parts{}; // whole parts of each paint, not all 0
    double deltaE = 0;  // of the recipe's mixture from the target
    bool withinReach = true; // as the optimum's: whether the target is within the paints' reach
};

// The most parts a recipe asks for in all.
constexpr int MostRecipeParts = 12;

// The simplest recipe: the fewest parts in all (at most MostRecipeParts),
// then the least difference, then the first in slot order, whose mixture
// with shares in those proportions comes within ΔE 1 of the optimum's own
// difference. Without one, the nearest of those recipes.
MixRecipe simplestRecipe(const PaintSet& paints, Colour target, const MixSolution& optimum);

// The shares that set a recipe on the sliders: its parts, as large as the
// sliders go, so that the design's weight of a 0 share counts least.
FourShares sharesOfRecipe(const FourShares& parts);

// The name a paint goes by in a recipe: the name it came with, else its
// nearest CSS colour name, which the window words in the user's language.
struct PaintName {
    std::string name;
    bool cssName = false;

    bool operator==(const PaintName&) const = default;
};
std::array<PaintName, 4> paintNames(const FourPaints& paints, const std::array<std::string, 4>& given = {});

// The paints a recipe asks for, by index, the most parts first, and in slot
// order among equals: "2 parts Yellow, 1 part Blue".
std::vector<int> recipeOrder(const MixRecipe& recipe);

} // namespace tintara
