// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "DifferenceVerdict.h"
#include "MixRecipe.h"

#include <QFontMetrics>
#include <QString>

#include <array>

namespace tintara {

// How close a mixture comes to its target, in the user's language:
// "ΔE 1.4, hardly visible", "ΔE 12.3, far: outside what these paints can mix".
QString differenceText(double deltaE, bool withinReach);

// "2 parts Yellow, 1 part Blue: ΔE 1.8, hardly visible"; shorter,
// "2 Yellow, 1 Blue: ΔE 1.8, hardly visible"; shortest, "2 Yellow, 1 Blue: ΔE 1.8".
enum class Wording { Full, Short, Shortest };
// The paints and their parts alone: "2 parts Yellow, 1 part Blue", or shorter "2 Yellow, 1 Blue".
QString partsText(const FourShares& parts, const std::array<PaintName, 4>& names, Wording wording = Wording::Full);
QString recipeText(const MixRecipe& recipe, const std::array<PaintName, 4>& names, Wording wording = Wording::Full);

// The paints' names as a recipe says them: a CSS name in the user's
// language, capitalised as a name; two paints that read the same are told
// apart by their numbers.
std::array<QString, 4> shownNames(const std::array<PaintName, 4>& names);
// The same with the names already as shown (shortened to fit, say).
QString recipeText(const MixRecipe& recipe, const std::array<QString, 4>& shown, Wording wording);
QString partsText(const FourShares& parts, const std::array<QString, 4>& shown, Wording wording);

// The recipe in one line of `room` pixels: the full wording, else the short
// one, else the short one with the paints' names cut shorter and shorter
// ("Phthalo…"), so that the parts and how close the recipe comes stay, then
// without "outside what these paints can mix" (the verdict's word stays);
// only when even that is too long is the line itself cut.
QString fittedRecipe(const MixRecipe& recipe, const std::array<QString, 4>& names, const QFontMetrics& metrics,
                     int room);

} // namespace tintara
