// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The paint box with real keys and clicks: a palette marked in the book,
// Ctrl+Shift+B, the line and the cursor while it searches, Esc, and the one
// step that puts the chosen paints on the window.
#include "MainWindowFixture.h"

#include "ColourBookWindow.h"
#include "ModelEditor.h"
#include "PaintMatching.h"
#include "PigmentSolver.h"

#include <QClipboard>
#include <QListWidget>
#include <QPushButton>

#include <atomic>
#include <thread>

namespace tintara {
namespace {

// Marks a palette as the paint box, searches it for a mixture of the structure colour and checks
// what lands on the window. The first test puts in a solver held by two flags, so the search can
// be looked at midway, stopped with Esc and then finished with a known answer. The second runs the
// real solver and compares the window with a direct call of solvePaintBox. A palette has to be
// marked before a search can start, and whole WindowState values are compared to show that a stop
// or an undo leaves nothing behind.
class PaintBoxTest : public testing_support::MainWindowTest {
protected:
    PaintMatching* Matching() const { return form->findChild<PaintMatching*>(); }
    QLabel* Line() const { return Get<QLabel>("mixResult"); }
    const WindowState& State() const { return form->model().state(); }
    FourShares Shares() const
    {
        return {Caption("Label4").toInt(), Caption("Label5").toInt(), Caption("Label6").toInt(),
                Caption("Label10").toInt()};
    }
    void SetStructure(const char* colour)
    {
        // Set through the clipboard and a paste, as a user would do it, so it is an undo step of
        // its own. The undos at the end of the first test count on that.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(colour));
        Key(QKeySequence::Paste);
    }
    // Marks a palette as the paint box with the book's own button.
    void MarkPaintBox(int palette)
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_B));
        auto* book = form->findChild<ColourBookWindow*>();
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(book));
        auto* palettes = book->findChild<QListWidget*>(QStringLiteral("palettes"));
        // The row is chosen before the button is clicked, because the button marks the current
        // palette. The row number in the list is also the palette's index in the model.
        palettes->setCurrentRow(palette);
        auto* button = book->findChild<QPushButton*>(QStringLiteral("paintBox"));
        ASSERT_NE(button, nullptr);
        // Unchecked at first, so that the checked state after the click is known to come from the
        // click.
        ASSERT_FALSE(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(palettes->item(palette)->font().bold());
        book->close();
        // The keys that follow are meant for the main window, so it is made active again once the
        // book is closed.
        form->activateWindow();
    }
    // overrideCursor() is null while no override is set, so the pointer is tested before its
    // shape.
    static bool Busy() { return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor; }
};

TEST_F(PaintBoxTest, TheChosenPaintsComeOnThePaintsInOneStepAndEscStopsTheSearch)
{
    const QKeySequence fromBox(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    // With no palette marked, the shortcut starts no search and only explains itself in the line's
    // tool tip.
    Key(fromBox);
    EXPECT_TRUE(Line()->toolTip().startsWith(QStringLiteral("No paint box yet"))) << Line()->toolTip().toStdString();
    EXPECT_FALSE(Matching()->isSearching());

    // The user's own palettes come first in the book, so their count is the index of the first
    // palette after them.
    const int oil = form->model().book().ownCount();
    MarkPaintBox(oil);
    ASSERT_EQ(form->model().book().paintBox(), oil);
    const BookPalette box = form->model().book().palette(oil);
    // The solver below picks entry 4, counted from 0, so the box needs at least five.
    ASSERT_GE(box.entries.size(), 5u);

    std::atomic<bool> release = false, started = false;
    std::vector<Paint> given;
    Matching()->setBoxSolver([&](const std::vector<Paint>& paints, Colour, std::stop_token stop) -> std::optional<PaintBoxSolution> {
        // Copied before started is set, so the test may read given once it has seen started become
        // true.
        given = paints;
        started = true;
        while (!release && !stop.stop_requested())
            std::this_thread::yield();
        if (stop.stop_requested())
            return std::nullopt;
        PaintBoxSolution found;
        // Only the first two places count. They put box entry 1 on the first paint with a share of
        // 30 and entry 4 on the second with 70; the zeros after them name no paint, so the last
        // two slots keep theirs.
        found.count = 2;
        found.paints = {1, 4, 0, 0};
        found.shares = {30, 70, 0, 0};
        return found;
    });
    SetStructure("#6B8E23");
    // Taken after the paste, so it already holds the structure colour, and the search has to be
    // the only thing that changes it.
    const WindowState before = State();

    Key(fromBox);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    EXPECT_TRUE(Matching()->isSearching());
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(Line()->text().startsWith(QStringLiteral("Mixing from the paint box"))) << Line()->text().toStdString();
    Key(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(Matching()->isSearching());
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Line()->text(), QStringLiteral("Search stopped."));
    EXPECT_EQ(State(), before);

    // Reset before the next key, or the wait would end on the flag left by the stopped search.
    started = false;
    Key(fromBox);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    EXPECT_EQ(given, box.entries) << "the whole box, as the book holds it";
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Matching()->isSearching(); }));
    EXPECT_FALSE(Busy());
    EXPECT_EQ(State().mixing, MixingModel::Paint);
    EXPECT_EQ(State().paints[0], box.entries[1]) << "name, strength and pigment";
    EXPECT_EQ(State().paints[1], box.entries[4]);
    EXPECT_EQ(State().paints[2], before.paints[2]) << "a slot not chosen keeps its paint";
    EXPECT_EQ(State().paints[3], before.paints[3]);
    EXPECT_EQ(ColourOf("Panel10"), box.entries[1].colour);
    EXPECT_EQ(ColourOf("Panel12"), box.entries[4].colour);
    EXPECT_EQ(Shares(), (FourShares{30, 70, 0, 0}));
    EXPECT_TRUE(Line()->toolTip().contains(QString::fromStdString(box.entries[1].name))) << Line()->toolTip().toStdString();

    // One undo takes back the paints, the shares and the mixing model together.
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(State(), before) << "one step";
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z)); // the paste, then the mark
    // -1 is the index for no marked palette.
    EXPECT_EQ(form->model().book().paintBox(), -1);
}

// A small box of the user's own, searched for real from the structure colour's menu.
TEST_F(PaintBoxTest, TheStructureColoursMenuMixesItFromTheBox)
{
    // The solver answers with indices into this list, so its order ties each chosen paint to its
    // name.
    const std::vector<PaletteEntry> own{{colours::white, "Titanium white"}, {makeColour(0x0F, 0x3D, 0x8C), "Phthalo"},
                                        {colours::yellow, "Lemon"}, {makeColour(0xB0, 0x20, 0x30), "Crimson"},
                                        {makeColour(0x20, 0x18, 0x10), "Umber"}};
    form->findChild<ModelEditor*>()->addPalette(QStringLiteral("New palette"), 1, {"Tubes", own});
    MarkPaintBox(1);
    SetStructure("#7FA0C8");
    WithMenuOf("Panel15", [](QMenu* menu) { Choose(menu, QStringLiteral("Mix from the paint box")); });
    // The real solver works here, so up to two minutes are allowed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Matching()->isSearching(); }, 120000));
    // The same entries and the same colour as the window used, 7F A0 C8. The comparison relies on
    // the solver giving the same answer for the same input.
    const std::optional<PaintBoxSolution> expected = solvePaintBox(own, makeColour(0x7F, 0xA0, 0xC8));
    ASSERT_TRUE(expected);
    // Only the first count slots were filled from the box. Each expected->paints value is looked
    // up in own to get the name that slot should carry.
    for (int k = 0; k < expected->count; ++k)
        EXPECT_EQ(State().paints[std::size_t(k)].name, own[std::size_t(expected->paints[std::size_t(k)])].name);
    EXPECT_EQ(Shares(), expected->shares);
    EXPECT_EQ(ColourOf("Panel16"), expected->mixed);
}

} // namespace
} // namespace tintara
