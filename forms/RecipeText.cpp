// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "RecipeText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace tintara {
namespace {

// "ΔE 1.4", its decimal as the user writes it.
QString shownDifference(const DifferenceVerdict& verdict)
{
    const QString value = QLocale().toString(static_cast<double>(verdict.tenths) / 10, 'f', 1);
    return QCoreApplication::translate("RecipeText", "ΔE %1").arg(value);
}

// The paints' names as the recipe says them: a CSS name in the user's
// language, capitalised as a name; two paints that read the same are told
// apart by their numbers.
std::array<QString, 4> shownNames(const std::array<PaintName, 4>& names)
{
    std::array<QString, 4> shown;
    for (int k = 0; k < 4; ++k) {
        shown[k] = QString::fromStdString(names[k].name);
        if (names[k].cssName) {
            shown[k] = QCoreApplication::translate("CssColourName", names[k].name.c_str());
            if (!shown[k].isEmpty())
                shown[k][0] = shown[k][0].toUpper();
        }
    }
    std::array<QString, 4> told = shown;
    for (int k = 0; k < 4; ++k)
        if (std::count(shown.begin(), shown.end(), shown[k]) > 1)
            told[k] = QCoreApplication::translate("RecipeText", "%1 (paint %2)").arg(shown[k], QString::number(k + 1));
    return told;
}

} // namespace

QString differenceText(double deltaE, bool withinReach)
{
    const DifferenceVerdict verdict = differenceVerdict(deltaE, withinReach);
    const char* words = nullptr;
    switch (verdict.band) {
    case DifferenceBand::NotVisible: words = QT_TRANSLATE_NOOP("RecipeText", "%1, not visible"); break;
    case DifferenceBand::HardlyVisible: words = QT_TRANSLATE_NOOP("RecipeText", "%1, hardly visible"); break;
    case DifferenceBand::Visible: words = QT_TRANSLATE_NOOP("RecipeText", "%1, visible"); break;
    case DifferenceBand::Far: words = QT_TRANSLATE_NOOP("RecipeText", "%1, far"); break;
    }
    const QString text = QCoreApplication::translate("RecipeText", words).arg(shownDifference(verdict));
    if (!verdict.outsideReach)
        return text;
    return QCoreApplication::translate("RecipeText", "%1: outside what these paints can mix").arg(text);
}

QString partsText(const FourShares& parts, const std::array<PaintName, 4>& names, Wording wording)
{
    const std::array<QString, 4> shown = shownNames(names);
    QStringList said;
    for (const int k : recipeOrder({parts})) {
        const QString& name = shown[k];
        const int n = parts[k];
        said << (wording == Wording::Full ? QCoreApplication::translate("RecipeText", "%n part(s) %1", nullptr, n)
                                          : QCoreApplication::translate("RecipeText", "%n %1", nullptr, n))
                    .arg(name);
    }
    return said.join(QCoreApplication::translate("RecipeText", ", ", "between the paints of a recipe"));
}

QString recipeText(const MixRecipe& recipe, const std::array<PaintName, 4>& names, Wording wording)
{
    const QString difference = wording == Wording::Shortest
                                   ? shownDifference(differenceVerdict(recipe.deltaE, recipe.withinReach))
                                   : differenceText(recipe.deltaE, recipe.withinReach);
    return QCoreApplication::translate("RecipeText", "%1: %2", "a recipe and how close it comes")
        .arg(partsText(recipe.parts, names, wording), difference);
}

} // namespace tintara
