// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Mixing like light or like paint, each paint's strength, and the recipe line, with real events.
#include "MainWindowFixture.h"

#include "Dialogs.h"
#include "ErrorBoxRecorder.h"
#include "MixRecipe.h"
#include "RecipeText.h"
#include "PaintMatching.h"

#include <QFile>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>

namespace tintara {
namespace {

// Drives the main window with menus, clicks and keys, and checks what it shows against the mixing
// functions called directly with the same input. The tests switch between averaging and pigment
// mixing, change a paint or its strength, then read Panel16, the four share captions and the
// recipe line. Searches run on another thread, so a test starts one, waits until isSearching() is
// false and only then reads the window. StartPaints has to equal the four colours the window opens
// with, in paint order, because the expected mixtures are worked out from it.
const FourPaints StartPaints{makeColour(235, 20, 74), colours::yellow, makeColour(82, 98, 245), colours::white};
const QString LikeLight = QStringLiteral("Mix like light (average)");
const QString LikePaint = QStringLiteral("Mix like paint (pigments)");

class MixingModelTest : public testing_support::MainWindowTest {
protected:
    PaintMatching* Matching() const { return form->findChild<PaintMatching*>(); }
    QLabel* Words() const { return Get<QLabel>("mixingModel"); }
    QLabel* ResultText() const { return Get<QLabel>("mixResult"); }
    // Reads the shares from the captions in paint order, so the tests compare what the window
    // really shows. toInt() gives 0 for text that is no number, so an empty caption counts as a
    // share of 0.
    FourShares Shares() const
    {
        return {Caption("Label4").toInt(), Caption("Label5").toInt(), Caption("Label6").toInt(),
                Caption("Label10").toInt()};
    }
    // The menu is only at hand inside the callback, so the answer leaves it through a captured
    // variable. A failed ASSERT ends the lambda alone, and an entry that is not found leaves the
    // result false, just like one without a tick.
    bool Checked(const char* place, const QString& entry)
    {
        bool checked = false;
        WithMenuOf(place, [&](QMenu* menu) {
            ASSERT_NE(menu, nullptr);
            if (QAction* action = Entry(*menu, entry))
                checked = action->isChecked();
        });
        return checked;
    }
};

TEST_F(MixingModelTest, TheMenusAndCtrlShiftMSwitchTheModelAsOneStepEach)
{
    // Kept from the window before anything is switched, as the undo and the second press of the
    // shortcut must both lead back to exactly this colour.
    const Colour designs = ColourOf("Panel16");
    EXPECT_FALSE(Words()->isVisible()) << "a first run looks as the design does";
    EXPECT_TRUE(Checked("Panel16", LikeLight));
    EXPECT_FALSE(Checked("Panel14", LikePaint));

    WithMenuOf("Panel16", [](QMenu* menu) { Choose(menu, LikePaint); });
    // All four sliders start at 50, so the pigment mixture is expected from equal shares at the
    // default strengths.
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50}));
    EXPECT_TRUE(Words()->isVisible());
    EXPECT_EQ(Words()->text(), QStringLiteral("like paint"));
    EXPECT_TRUE(Get("Panel16")->accessibleDescription().endsWith(QStringLiteral("mixed like paint")));
    EXPECT_TRUE(Checked("Panel10", LikePaint));

    // Every change of a paint remixes like paint.
    ClickArrow("ScrollBar5", true);
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 51, 50, 50}));

    // The first undo takes back the arrow click, which had moved the second share from 50 to 51.
    // The second takes back the switch of the model.
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel16"), designs) << "the switch is one step";
    EXPECT_FALSE(Words()->isVisible());

    // The shortcut toggles: one press mixes like paint, the next goes back to the average.
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50}));
    EXPECT_TRUE(Checked("Panel12", LikePaint));
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    EXPECT_EQ(ColourOf("Panel16"), designs);
    EXPECT_FALSE(Words()->isVisible());
    EXPECT_TRUE(Checked("Panel6", LikeLight));
}

TEST_F(MixingModelTest, APaintsStrengthIsAskedForOnItsMenu)
{
    // Only the paints have a strength.
    WithMenuOf("Panel16", [](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(Entries(*menu).contains(QStringLiteral("Paint strength\u2026")));
    });
    // Mixing like paint from here on, because the colours expected below all come from
    // mixPigments.
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    WithMenuOf("Panel14", [](QMenu* menu) { Choose(menu, QStringLiteral("Paint strength\u2026")); });
    QDialog* ask = nullptr;
    // The condition also assigns the pointer, so ask is set once the wait succeeds. Visibility is
    // tested too, since the dialog can exist before it is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ask = form->findChild<QDialog*>("paintStrength")) && ask->isVisible(); }));
    auto* input = ask->findChild<QLineEdit*>("strength");
    auto* reason = ask->findChild<QLabel*>("reason");
    ASSERT_TRUE(input && reason);
    EXPECT_TRUE(ask->windowTitle().contains(form->findChild<QWidget*>("Panel14")->accessibleName())) << "titled with the paint";
    EXPECT_EQ(input->text(), QStringLiteral("1"));
    // Outside the range, or no number: said, and nothing changes.
    for (const char* typed : {"12", "0.05", "-1", "strong"}) {
        // 12 and 0.05 lie beyond the two ends of the range, -1 is negative and "strong" is no
        // number. The dialog has to stay open after each refusal, because the next round types
        // into the same field; setText replaces what the last round left there.
        input->setText(QString::fromLatin1(typed));
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_TRUE(reason->isVisible()) << typed;
        EXPECT_TRUE(ask->isVisible()) << typed;
        EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50})) << typed;
    }
    input->setText(QStringLiteral("3.5"));
    QTest::keyClick(input, Qt::Key_Return);
    // Waits until the dialog is no longer a child of the form, not just hidden. After this, ask,
    // input and reason must not be used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->findChild<QDialog*>("paintStrength"); }));
    // Strengths stand in paint order. Panel14 holds the third paint, so 3.5 is in the third place
    // and the others keep 1.
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50}, {1, 1, 3.5, 1}));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50})) << "one step";
    Key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, {50, 50, 50, 50}, {1, 1, 3.5, 1}));
}

// Ctrl+M mixing like paint: the exact optimum on the sliders and the simplest recipe under them.
TEST_F(MixingModelTest, MixFromThePaintsLikePaintSaysARecipe)
{
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    const Colour olive = makeColour(107, 142, 35);
    // The answer is arranged before the click on Button2, which is what asks for the colour.
    AnswerColourDialog(toQColor(olive));
    Click("Button2");
    ASSERT_EQ(ColourOf("Panel15"), olive);
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The real solver runs here, so the wait may last up to 60000 ms instead of the default of
    // five seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Matching()->isSearching(); }, 60000));

    // The same paints, strengths and model as the window has now. Solving again on the test's own
    // thread gives the reference for both the shares and the recipe.
    const PaintSet paints{StartPaints, DefaultStrengths, MixingModel::Paint};
    const std::optional<MixSolution> expected = solveMixture(paints, olive);
    ASSERT_TRUE(expected);
    EXPECT_EQ(Shares(), expected->shares);
    EXPECT_EQ(ColourOf("Panel16"), mixPigments(StartPaints, expected->shares));
    // The recipe is derived from the optimum but is a result of its own with its own deltaE, so
    // the sliders are checked against expected and the texts against recipe.
    const MixRecipe recipe = simplestRecipe(paints, olive, *expected);
    const QString full = recipeText(recipe, paintNames(StartPaints));
    // Only the beginning is compared, which leaves room for more text after the recipe.
    EXPECT_TRUE(ResultText()->toolTip().startsWith(full));
    EXPECT_TRUE(ResultText()->accessibleDescription().startsWith(full));
    // The line fits inside the window and keeps how close the recipe comes.
    const QString fitting = fittedRecipe(recipe, shownNames(paintNames(StartPaints)), ResultText()->fontMetrics(),
                                         ResultText()->contentsRect().width());
    EXPECT_EQ(ResultText()->text(), fitting);
    EXPECT_TRUE(fitting.endsWith(differenceText(recipe.deltaE, recipe.withinReach))) << fitting.toStdString();
    EXPECT_LE(ResultText()->fontMetrics().horizontalAdvance(fitting), ResultText()->contentsRect().width());
    EXPECT_TRUE(form->rect().contains(ResultText()->geometry()));
}

// A palette's name goes with its colour onto a paint, and a recipe calls the paint by it.
TEST_F(MixingModelTest, ARecipeCallsAPaintByTheNameItCameWith)
{
    // The folder and both palette files in it are removed when this object goes out of scope at
    // the end of the test.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("paints.gpl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One entry only: red, green and blue in columns, then a tab and the name that has to travel
    // with the colour.
    file.write("GIMP Palette\nName: Paints\n#\n 18  10 143\tUltramarine\n");
    // Closed before the window loads it, so that the buffered text is really in the file.
    file.close();
    // Stands in for the user: it names the file and returns true to accept. It captures path by
    // reference, so path has to live until the dialog has been answered.
    Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(path);
        return true;
    });
    {
        // Records the message boxes shown while it lives. The block ends it before the next steps,
        // so just the one box from loading is counted.
        testing_support::ErrorBoxRecorder said; // how many of the swatches it filled
        WithMenuOf("Panel8", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
        EXPECT_EQ(said.boxes.size(), 1u);
    }
    ASSERT_EQ(ColourOf("Panel8"), makeColour(18, 10, 143));
    EXPECT_TRUE(Get("Panel8")->toolTip().startsWith(QStringLiteral("Ultramarine")));

    // Carried onto paint 3 with two clicks, then mixed for a colour of that paint and white.
    Click("Panel8");
    Click("Panel14");
    EXPECT_TRUE(Get("Panel14")->accessibleDescription().startsWith(QStringLiteral("Ultramarine, ")));
    // The paints as they should be after the two clicks: the loaded colour in the third place, the
    // rest as at the start.
    const FourPaints paints{StartPaints[0], StartPaints[1], makeColour(18, 10, 143), StartPaints[3]};
    // The target is itself a mixture of these paints, so the outcome is known beforehand. Shares
    // of 100 and 50 are 2 to 1, which gives "2 parts Ultramarine, 1 part White" at a difference of
    // 0.0. The model is Light because this test never switches it.
    const Colour target = mixShares({paints, DefaultStrengths, MixingModel::Light}, {0, 0, 100, 50});
    AnswerColourDialog(toQColor(target));
    Click("Button2");
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Matching()->isSearching(); }, 60000));
    EXPECT_EQ(ResultText()->text(), QStringLiteral("2 parts Ultramarine, 1 part White: \u0394E 0.0, not visible"));

    // The name is kept where the swatches are saved.
    const QString saved = folder.filePath(QStringLiteral("saved.gpl"));
    Get<SaveFileDialog>("paletteSaveDialog")->setAnswerer([&](SaveFileDialog& dialog) {
        dialog.setFileName(saved);
        return true;
    });
    WithMenuOf("Panel8", [](QMenu* menu) { Choose(menu, QStringLiteral("Save swatches as palette\u2026")); });
    QFile written(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return written.exists(); }));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The row must come back as it was loaded, numbers padded to three places and the name after a
    // tab.
    EXPECT_TRUE(written.readAll().contains(" 18  10 143\tUltramarine\n"));
}

// A search for paints that change before it ends is dropped: its shares were for others.
TEST_F(MixingModelTest, AResultForPaintsThatChangedIsDropped)
{
    // started tells the test that the worker is inside the solver, and release lets the solver
    // finish. They are atomic because two threads use them, and they are captured by reference, so
    // no worker may still run when the test returns.
    std::atomic<bool> release = false, started = false;
    // Returns shares even when it was asked to stop. So it is not the solver's answer that keeps
    // 1, 2, 3, 4 off the sliders, but the dropping of a result that came too late.
    Matching()->setSolver([&](const PaintSet&, Colour, std::stop_token stop) -> std::optional<MixSolution> {
        started = true;
        while (!release && !stop.stop_requested())
            std::this_thread::yield();
        MixSolution found;
        found.shares = {1, 2, 3, 4};
        return found;
    });
    const FourShares before = Shares();
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    // Without this wait the model could change before the solver had even begun, and nothing would
    // be interrupted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)); // the model changes while it searches
    EXPECT_FALSE(Matching()->isSearching()) << "stopped at once";
    release = true;
    // The order matters: first the worker has to return, then the events it posted are handled.
    // Reading the shares earlier would prove little, as the late result might not have arrived
    // yet.
    ASSERT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }));
    QCoreApplication::processEvents(); // its end, heard
    EXPECT_EQ(Shares(), before);
    EXPECT_EQ(ResultText()->text(), QStringLiteral("Search stopped."));

    // The same search left alone is applied.
    started = release = false;
    // Both flags had to be false again before this key. A leftover started would end the next wait
    // at once, and a leftover release would let the solver through without holding it.
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    release = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Matching()->isSearching(); }));
    EXPECT_EQ(Shares(), (FourShares{1, 2, 3, 4}));
}

} // namespace
} // namespace tintara
