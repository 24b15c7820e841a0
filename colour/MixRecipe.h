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

// Recipes of at most this many parts in all are all tried; larger ones
// along the optimum's proportions.
constexpr int MostRecipeParts = 12;
// The largest part a recipe asks for: as much as a slider's share.
constexpr int MaxRecipePart = 100;

// The simplest recipe whose mixture, with shares in its proportions, comes
// within ΔE 1 of the optimum's own difference: the fewest paints, then the
// fewest parts in all, then the least difference, then the first in slot
// order. Tried are every recipe of at most MostRecipeParts parts and, at
// every larger total, the whole numbers next to the optimum's proportions,
// so that "1 part Phthalo Blue, 49 parts White" is said when the optimum
// needs a touch of a paint. Without one close enough, the nearest.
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
