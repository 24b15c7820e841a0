// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// How close a mixture comes, and a recipe, in the window's English.
#include "RecipeText.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(RecipeTextTest, DifferencesInWords)
{
    const struct {
        double deltaE;
        bool withinReach;
        const char* text;
    } cases[] = {
        {0.0, true, "ΔE 0.0, not visible"},
        {0.96, true, "ΔE 1.0, hardly visible"},
        {2.26, true, "ΔE 2.3, visible"},
        {4.96, true, "ΔE 5.0, far"},
        {12.3, false, "ΔE 12.3, far: outside what these paints can mix"},
        {0.8, false, "ΔE 0.8, not visible"},
        {1.2, false, "ΔE 1.2, hardly visible: outside what these paints can mix"},
        {104.5, true, "ΔE 104.5, far"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(differenceText(c.deltaE, c.withinReach).toStdString(), c.text) << c.deltaE;
}

TEST(RecipeTextTest, RecipesInWords)
{
    const std::array<PaintName, 4> names{{{"crimson", true}, {"yellow", true}, {"Blue", false}, {"white", true}}};
    EXPECT_EQ(recipeText({{0, 2, 1, 0}, 1.84, true}, names).toStdString(),
              "2 parts Yellow, 1 part Blue: ΔE 1.8, hardly visible");
    EXPECT_EQ(recipeText({{1, 0, 0, 0}, 0, true}, names).toStdString(), "1 part Crimson: ΔE 0.0, not visible");
    EXPECT_EQ(recipeText({{0, 2, 1, 0}, 1.84, true}, names, Wording::Short).toStdString(),
              "2 Yellow, 1 Blue: ΔE 1.8, hardly visible");
    EXPECT_EQ(recipeText({{0, 2, 1, 0}, 1.84, true}, names, Wording::Shortest).toStdString(), "2 Yellow, 1 Blue: ΔE 1.8");
    EXPECT_EQ(recipeText({{1, 3, 1, 5}, 12.3, false}, names).toStdString(),
              "5 parts White, 3 parts Yellow, 1 part Crimson, 1 part Blue: ΔE 12.3, far: outside what these paints "
              "can mix");
    // Two paints that read the same are told apart by their numbers.
    const std::array<PaintName, 4> twins{{{"yellow", true}, {"yellow", true}, {"Yellow", false}, {"white", true}}};
    EXPECT_EQ(recipeText({{1, 2, 3, 0}, 0.5, true}, twins, Wording::Shortest).toStdString(),
              "3 Yellow (paint 3), 2 Yellow (paint 2), 1 Yellow (paint 1): ΔE 0.5");
    // A name from a palette is said as it stands, whatever it holds.
    const std::array<PaintName, 4> odd{{{"50%2 grey", false}, {"50%2 grey", false}, {"%1", false}, {"white", true}}};
    EXPECT_EQ(recipeText({{1, 1, 1, 0}, 0.5, true}, odd, Wording::Shortest).toStdString(),
              "1 50%2 grey (paint 1), 1 50%2 grey (paint 2), 1 %1: ΔE 0.5");
}

// A recipe too long for its line keeps its parts and how close it comes:
// the names are cut first, at every size the user may set the text to.
TEST(RecipeTextTest, AShortenedRecipeKeepsItsNumbersAndVerdict)
{
    const std::array<QString, 4> names{QStringLiteral("Phthalo Blue (Green Shade)"), QStringLiteral("Cadmium Yellow"),
                                       QStringLiteral("Quinacridone Magenta"), QStringLiteral("Titanium White")};
    const MixRecipe recipe{{1, 0, 3, 96}, 12.34, false};
    const QString verdict = differenceText(12.34, false);
    for (const double scale : {1.0, 1.5, 2.0}) {
        QFont font;
        font.setPixelSize(int(12 * scale));
        const QFontMetrics metrics(font);
        // The line's room: as wide as the shortest wording of three short names at that size.
        const int room = metrics.horizontalAdvance(
            recipeText(recipe, {QStringLiteral("Ph"), QStringLiteral("Ca"), QStringLiteral("Qu"), QStringLiteral("Ti")},
                       Wording::Short) + QStringLiteral("xxxxxxxxxx"));
        const QString shown = fittedRecipe(recipe, names, metrics, room);
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << scale;
        EXPECT_TRUE(shown.endsWith(verdict)) << shown.toStdString();
        for (const char* number : {"96 ", "3 ", "1 "})
            EXPECT_TRUE(shown.contains(QLatin1String(number))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << "the names are cut: " << shown.toStdString();
        // With room enough, the whole recipe.
        EXPECT_EQ(fittedRecipe(recipe, names, metrics, 100000), recipeText(recipe, names, Wording::Full));
    }
}

TEST(RecipeTextTest, TheDecimalIsTheUsersOwn)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = differenceText(1.44, true);
    QLocale::setDefault(before);
    EXPECT_EQ(text.toStdString(), "ΔE 1,4, hardly visible");
}

} // namespace
} // namespace tintara
