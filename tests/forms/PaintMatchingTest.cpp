// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// "Mix from the paints" and typed colours, with real keys.
#include "MainWindowFixture.h"

#include "ColourEntryDialog.h"
#include "MixInSlotOrder.h"
#include "MixRecipe.h"
#include "RecipeText.h"
#include "MixSolver.h"
#include "PaintMatching.h"

#include <QClipboard>
#include <QLineEdit>

namespace tintara {
namespace {

// Asks the window to mix a colour from its four paints, or types a colour into the entry dialog,
// and checks the panels, share captions and recipe line. Expected shares come from calling
// solveMix directly with the colours read off the panels, so the window and the solver have to
// agree. A search ends later than the key that starts it, so a test waits for it before reading a
// result. Undo is used throughout to show that each action is exactly one step.
class PaintMatchingTest : public testing_support::MainWindowTest {
protected:
    PaintMatching* Matching() const { return form->findChild<PaintMatching*>(); }
    QLabel* ResultText() const { return Get<QLabel>("mixResult"); }
    // Read from the captions in paint order; a caption that is no number would count as 0.
    std::array<int, 4> Shares() const
    {
        return {Caption("Label4").toInt(), Caption("Label5").toInt(), Caption("Label6").toInt(),
                Caption("Label10").toInt()};
    }
    FourPaints Paints() const
    {
        // Paint order, not the order of the panel numbers: Panel6 holds the fourth paint.
        return {ColourOf("Panel10"), ColourOf("Panel12"), ColourOf("Panel14"), ColourOf("Panel6")};
    }
    // The simplest recipe for the target, the paints named, in each wording.
    QStringList RecipeLines(Colour target, const MixSolution& optimum) const
    {
        // Light with the default strengths, because no test here switches the model or changes a
        // strength.
        const PaintSet paints{Paints(), DefaultStrengths, MixingModel::Light};
        const MixRecipe recipe = simplestRecipe(paints, target, optimum);
        // Said whole, then as the line under the mixer says it.
        return {recipeText(recipe, paintNames(Paints())),
                fittedRecipe(recipe, shownNames(paintNames(Paints())), ResultText()->fontMetrics(),
                             ResultText()->contentsRect().width())};
    }
    // A failed ASSERT leaves only this helper. After a timeout the failure is recorded, but the
    // calling test carries on.
    void WaitForTheSearch() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Matching()->isSearching(); }, 60000));
    }
};

TEST_F(PaintMatchingTest, CtrlMMixesTheStructureColourFromThePaints)
{
    const Colour mixedBefore = ColourOf("Panel16");
    QGuiApplication::clipboard()->setText(QStringLiteral("#6B8E23")); // olive drab
    Key(QKeySequence::Paste);
    ASSERT_EQ(ColourOf("Panel15"), makeColour(107, 142, 35));

    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    WaitForTheSearch();
    // The reference is solved after the window's own search; mixing moves the shares and leaves
    // the paints as they were, so both work from the same four colours.
    const std::optional<MixSolution> expected = solveMix(Paints(), makeColour(107, 142, 35));
    ASSERT_TRUE(expected);
    EXPECT_EQ(Shares(), expected->shares);
    EXPECT_EQ(ColourOf("Panel16"), mixInSlotOrder(Paints(), expected->shares))
        << "the mixture the sliders give when moved in slot order";
    // The bar runs against the share: a share of 30 puts it at 70, and a share of 0 at 100.
    EXPECT_EQ(Get<UserScrollBar>("ScrollBar4")->position(), 100 - expected->shares[0]);
    const QStringList lines = RecipeLines(makeColour(107, 142, 35), *expected);
    // The line may show either wording, while the tool tip and the accessible description must
    // begin with the full one, which is the first in the list.
    EXPECT_TRUE(lines.contains(ResultText()->text())) << ResultText()->text().toStdString();
    EXPECT_TRUE(ResultText()->isVisible());
    EXPECT_TRUE(ResultText()->accessibleDescription().startsWith(lines.front()));
    EXPECT_TRUE(ResultText()->toolTip().startsWith(lines.front()));

    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Shares(), (std::array<int, 4>{50, 50, 50, 50}));
    EXPECT_EQ(ColourOf("Panel16"), mixedBefore);
    EXPECT_EQ(ResultText()->text(), QString()) << "the text goes with the next change";
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel15"), makeColour(127, 127, 127)) << "the paste before it is a step of its own";
}

TEST_F(PaintMatchingTest, EveryColourPlaceMixesItsColourFromItsMenu)
{
    // Paint 2's own colour: a share of 0 still weighs a hundredth, so the
    // mixture nearest it is not that paint alone.
    const std::optional<MixSolution> expected = solveMix(Paints(), colours::yellow);
    ASSERT_TRUE(expected);
    // The menu of Panel12 mixes the colour of that panel, yellow, and not the structure colour
    // that Ctrl+M takes.
    WithMenuOf("Panel12", [](QMenu* menu) { Choose(menu, QStringLiteral("Mix from the paints")); });
    WaitForTheSearch();
    EXPECT_EQ(Shares(), expected->shares);
    EXPECT_EQ(ColourOf("Panel16"), expected->mixed);
    EXPECT_TRUE(RecipeLines(colours::yellow, *expected).contains(ResultText()->text()));
}

TEST_F(PaintMatchingTest, EscAndANewRequestStopTheSearch)
{
    const std::array<int, 4> before = Shares();
    // Esc follows at once, with no wait between, and the search must count as ended as soon as the
    // key is handled.
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    Key(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(Matching()->isSearching());
    EXPECT_EQ(Shares(), before);

    // A second request replaces the first: only its answer is set.
    const std::optional<MixSolution> expected = solveMix(Paints(), ColourOf("Panel10"));
    ASSERT_TRUE(expected);
    // The first request is for the structure colour and the second for the colour of Panel10, so
    // the shares show which answer was set.
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    WithMenuOf("Panel10", [](QMenu* menu) { Choose(menu, QStringLiteral("Mix from the paints")); });
    WaitForTheSearch();
    EXPECT_EQ(Shares(), expected->shares);
    // A single undo leads back to the start, so the replaced search left no step behind.
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Shares(), before) << "one step";
}

// Ctrl+L: a colour typed in each notation, and texts refused in place.
TEST_F(PaintMatchingTest, TypedColoursGoWhereAPasteGoes)
{
    // In "#0af" each digit counts twice, giving 00, AA, FF or 0, 170, 255. The hsl entry is green
    // at half strength, 127.5, rounded to 128. Teal shows that spaces around a name and capitals
    // do not matter. The refused ones have a channel above 255, five hex digits and an unknown
    // name.
    const struct {
        const char* typed;
        std::optional<Colour> colour; // none: refused
    } cases[] = {
        {"#0af", makeColour(0, 170, 255)},
        {"#6B8E23", makeColour(107, 142, 35)},
        {"rgb(10, 20, 30)", makeColour(10, 20, 30)},
        {"hsl(120, 100%, 25%)", makeColour(0, 128, 0)},
        {"rebeccapurple", makeColour(102, 51, 153)},
        {"  Teal ", makeColour(0, 128, 128)},
        {"rgb(300, 0, 0)", std::nullopt},
        {"#12345", std::nullopt},
        {"no colour", std::nullopt},
    };
    for (const auto& c : cases) {
        // Read anew in each round, as both the undo after an accepted colour and the Esc after a
        // refused one must leave this value.
        const Colour structureBefore = ColourOf("Panel15");
        Key(QKeySequence(Qt::CTRL | Qt::Key_L));
        ColourEntryDialog* entry = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (entry = form->findChild<ColourEntryDialog*>("colourEntry")) && entry->isVisible(); }));
        QTest::keyClicks(entry->input(), QString::fromLatin1(c.typed));
        QTest::keyClick(entry->input(), Qt::Key_Return);
        if (c.colour) {
            // An accepted colour closes the dialog and reaches both the panel and the strip, and
            // one undo takes it back.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->isVisible(); }));
            EXPECT_EQ(ColourOf("Panel15"), *c.colour) << c.typed;
            EXPECT_EQ(StripColour(), *c.colour) << c.typed;
            Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
            EXPECT_EQ(ColourOf("Panel15"), structureBefore) << c.typed;
        } else {
            // A refused text keeps the dialog open with a reason shown, so Esc has to close it
            // before the next round.
            EXPECT_TRUE(entry->isVisible()) << c.typed;
            EXPECT_TRUE(entry->reason()->isVisible()) << c.typed;
            EXPECT_FALSE(entry->reason()->text().isEmpty()) << c.typed;
            QTest::keyClick(entry->input(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->isVisible(); }));
            EXPECT_EQ(ColourOf("Panel15"), structureBefore) << c.typed;
        }
        // Hidden is not enough: findChild in the next round could still find the old dialog, so
        // the loop waits until it is gone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->findChild<ColourEntryDialog*>("colourEntry"); }));
    }
}

TEST_F(PaintMatchingTest, AColourTypedOnASwatchMenuGoesOnThatSwatch)
{
    WithMenuOf("Panel24", [](QMenu* menu) { Choose(menu, QStringLiteral("Enter colour\u2026")); });
    ColourEntryDialog* entry = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (entry = form->findChild<ColourEntryDialog*>("colourEntry")) && entry->isVisible(); }));
    QTest::keyClicks(entry->input(), QStringLiteral("navy"));
    QTest::keyClick(entry->input(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ColourOf("Panel24") == makeColour(0, 0, 128); }));
    // The structure colour keeps its starting grey, so the typed colour went to the swatch whose
    // menu was used and nowhere near the usual target.
    EXPECT_EQ(ColourOf("Panel15"), makeColour(127, 127, 127));
}

} // namespace
} // namespace tintara
