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

} // namespace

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
    return partsText(parts, shownNames(names), wording);
}

QString partsText(const FourShares& parts, const std::array<QString, 4>& shown, Wording wording)
{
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
    return recipeText(recipe, shownNames(names), wording);
}

QString recipeText(const MixRecipe& recipe, const std::array<QString, 4>& shown, Wording wording)
{
    const QString difference = wording == Wording::Shortest
                                   ? shownDifference(differenceVerdict(recipe.deltaE, recipe.withinReach))
                                   : differenceText(recipe.deltaE, recipe.withinReach);
    return QCoreApplication::translate("RecipeText", "%1: %2", "a recipe and how close it comes")
        .arg(partsText(recipe.parts, shown, wording), difference);
}

QString fittedRecipe(const MixRecipe& recipe, const std::array<QString, 4>& names, const QFontMetrics& metrics,
                     int room)
{
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };
    for (Wording wording : {Wording::Full, Wording::Short})
        if (const QString text = recipeText(recipe, names, wording); fits(text))
            return text;
    qsizetype longest = 0;
    for (const QString& name : names)
        longest = std::max(longest, name.size());
    // Then, the verdict without "outside what these paints can mix", which the tooltip says.
    MixRecipe brief = recipe;
    brief.withinReach = true;
    QString text;
    for (const MixRecipe* said : {&recipe, static_cast<const MixRecipe*>(&brief)})
        for (qsizetype keep = longest - 1; keep >= 1; --keep) {
            std::array<QString, 4> cut = names;
            for (QString& name : cut)
                if (name.size() > keep)
                    name = name.left(keep).trimmed() + QChar(0x2026);
            text = recipeText(*said, cut, Wording::Short);
            if (fits(text))
                return text;
        }
    return metrics.elidedText(text.isEmpty() ? recipeText(recipe, names, Wording::Short) : text, Qt::ElideRight, room);
}

} // namespace tintara
