// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The colour book's window beside the main window, driven by real mouse,
// key and drop events: the history of picks, palettes, their colours added,
// renamed, moved and removed, carried and dropped, all undone and redone.
#include "MainWindowFixture.h"

#include "BookEntries.h"
#include "ColourBookWindow.h"
#include "ColourText.h"
#include "ErrorBoxRecorder.h"
#include "PaletteFormats.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>

namespace tintara {
namespace {

using testing_support::MainWindowTest;

// The palettes of measured paints, which stand after the user's own.
constexpr int Measured = 2;

class ColourBookTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Key(QKeySequence(Qt::CTRL | Qt::Key_B));
        book = form->findChild<ColourBookWindow*>();
        ASSERT_NE(book, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(book));
        palettes = book->findChild<QListWidget*>(QStringLiteral("palettes"));
        view = book->findChild<QListView*>(QStringLiteral("colours"));
        ASSERT_TRUE(palettes && view);
    }

    void Press(const char* button)
    {
        auto* widget = book->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    std::vector<PaletteEntry> Shown() const { return book->entries().entries(); }
    QString NameShown(int row) const { return view->model()->index(row, 0).data().toString(); }

    void Undo() { Key(QKeySequence(Qt::CTRL | Qt::Key_Z)); }
    void Redo() { Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); }

    // A drop on the palette's view where `row` is drawn, as the window system delivers one.
    void DropOn(int row, const QMimeData& data, Qt::DropAction action)
    {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QPoint at = row < view->model()->rowCount() ? rect.topLeft() + QPoint(2, rect.height() / 2)
                                                          : view->viewport()->rect().bottomRight() - QPoint(5, 5);
        QDragEnterEvent enter(at, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(at, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(QPointF(at), action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &drop);
    }

    ColourBookWindow* book = nullptr;
    QListWidget* palettes = nullptr;
    QListView* view = nullptr;
};

TEST_F(ColourBookTest, EveryPickGoesToTheTopOfTheHistory)
{
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Colour book"));
    EXPECT_EQ(palettes->item(0)->text(), QStringLiteral("Picked"));
    auto* image = Get<CanvasImage>("Image1");
    const Colour first = fromQColor(image->picture().pixelColor(60, 130));
    const Colour second = fromQColor(image->picture().pixelColor(300, 40));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(60, 130));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(60, 130));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(300, 40));
    ASSERT_EQ(Shown().size(), 2u) << "no repeats in a row";
    EXPECT_EQ(Shown()[0].colour, second);
    EXPECT_EQ(Shown()[1].colour, first);
    EXPECT_EQ(NameShown(0), QString::fromStdString(hexText(second)));
    // Undo takes the pick back, not the record of it.
    Undo();
    EXPECT_EQ(StripColour(), first);
    EXPECT_EQ(Shown().size(), 2u);
    // The history is not the user's to change.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(ColourBookTest, SwatchesBecomeAPaletteAndAPaletteTheSwatches)
{
    Press("addSwatches");
    ASSERT_EQ(palettes->count(), 2 + Measured);
    EXPECT_EQ(palettes->currentRow(), 1);
    EXPECT_EQ(palettes->item(1)->text(), QStringLiteral("Swatches"));
    ASSERT_EQ(Shown().size(), std::size_t(SwatchCount));
    EXPECT_EQ(Shown()[0].colour, ColourOf("Panel8"));

    // A palette of four loads into the first four swatches, in one step.
    const Colour big = ColourOf("Panel8");
    book->entries().remove(4, SwatchCount - 4);
    book->entries().move(0, 1, 3);
    Press("loadIntoSwatches");
    EXPECT_EQ(ColourOf("Panel8"), Shown()[0].colour);
    EXPECT_NE(ColourOf("Panel8"), big);
    Undo();
    EXPECT_EQ(ColourOf("Panel8"), big);
    Undo(); // the move
    Undo(); // the removal
    EXPECT_EQ(Shown().size(), std::size_t(SwatchCount));
    Undo(); // the palette
    EXPECT_EQ(palettes->count(), 1 + Measured);
    Redo();
    EXPECT_EQ(palettes->count(), 2 + Measured);
    EXPECT_EQ(palettes->item(1)->text(), QStringLiteral("Swatches"));
}

TEST_F(ColourBookTest, ColoursAreAddedRenamedInPlaceAndRemovedByKey)
{
    Press("newPalette");
    ASSERT_EQ(palettes->count(), 2 + Measured);
    // The new palette's name is being edited: typed over and taken with Enter.
    auto* nameEditor = palettes->findChild<QLineEdit*>();
    ASSERT_NE(nameEditor, nullptr);
    nameEditor->selectAll();
    QTest::keyClicks(nameEditor, QStringLiteral("Sea"));
    QTest::keyClick(nameEditor, Qt::Key_Return);
    // The item view takes an edit once the key has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->model().book().palette(1).name == "Sea"; }));

    const Colour structure = ColourOf("Panel15");
    Press("addColour");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Insert);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].colour, structure);

    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("  Prussian blue "));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown()[1].name == "Prussian blue"; })) << "trimmed";
    EXPECT_EQ(NameShown(1), QStringLiteral("Prussian blue"));

    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].name, "Prussian blue");
    Undo();
    ASSERT_EQ(Shown().size(), 2u);
    Undo(); // the name
    EXPECT_EQ(Shown()[1].name, "");
    Undo();
    Undo();
    EXPECT_TRUE(Shown().empty());
    Undo(); // the palette's name
    EXPECT_NE(form->model().book().palette(1).name, "Sea");
}

TEST_F(ColourBookTest, DropsMoveWithinAPaletteAndBringColoursIn)
{
    Press("addSwatches");
    const std::vector<PaletteEntry> before = Shown();
    // The view's own drag of entry 0, dropped before entry 5: one step.
    const std::unique_ptr<QMimeData> rows(view->model()->mimeData({view->model()->index(0, 0)}));
    DropOn(5, *rows, Qt::MoveAction);
    ASSERT_EQ(Shown().size(), before.size()) << "moved, not copied or lost";
    EXPECT_EQ(Shown()[4].colour, before[0].colour);
    EXPECT_EQ(Shown()[0].colour, before[1].colour);
    Undo();
    EXPECT_EQ(Shown(), before);

    // A colour from another program, or a place of the main window.
    const std::unique_ptr<QMimeData> colour(colourMimeData(QColor(0x12, 0x34, 0x56)));
    DropOn(2, *colour, Qt::CopyAction);
    ASSERT_EQ(Shown().size(), before.size() + 1);
    EXPECT_EQ(Shown()[2].colour, makeColour(0x12, 0x34, 0x56));
}

TEST_F(ColourBookTest, ColoursAreCarriedToTheWindowWithTheirNamesAndBack)
{
    Press("newPalette");
    book->addColour(Paint{makeColour(0, 49, 83), "Prussian blue"});
    // Enter on an entry picks it up; a click on a paint drops it there, name and all.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(Carrying());
    Click("Panel14");
    EXPECT_FALSE(Carrying());
    EXPECT_EQ(ColourOf("Panel14"), makeColour(0, 49, 83));
    EXPECT_EQ(form->model().paintAt({Place::Paint, 3}).name, "Prussian blue");

    // And back: a swatch picked up drops into the palette where it is clicked.
    Click("Panel8");
    ASSERT_TRUE(Carrying());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().bottomRight() - QPoint(5, 5));
    EXPECT_FALSE(Carrying());
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].colour, ColourOf("Panel8"));
}

// A colour dragged out of the book drops on a place of the main window, as
// the window system delivers a drop there.
TEST_F(ColourBookTest, ColoursAreDraggedToTheWindowsPlaces)
{
    Press("newPalette");
    book->addColour(Paint{makeColour(0, 49, 83), "Prussian blue"});
    const std::unique_ptr<QMimeData> data(view->model()->mimeData({view->model()->index(0, 0)}));
    QWidget* paint = Get("Panel12");
    const QPoint at = paint->mapTo(form.get(), paint->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(ColourOf("Panel12"), makeColour(0, 49, 83));
    EXPECT_EQ(form->model().paintAt({Place::Paint, 2}).name, "Prussian blue") << "the name travels with the colour";
    Undo();
    EXPECT_EQ(ColourOf("Panel12"), colours::yellow);
}

TEST_F(ColourBookTest, APlacesMenuAddsItsColourToTheBook)
{
    Press("newPalette");
    WithMenuOf("Panel15", [&](QMenu* menu) { Choose(menu, QStringLiteral("Add to colour book")); });
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].colour, ColourOf("Panel15"));
    // From the history, a colour starts a palette of its own.
    palettes->setCurrentRow(0);
    WithMenuOf("Panel8", [&](QMenu* menu) { Choose(menu, QStringLiteral("Add to colour book")); });
    EXPECT_EQ(palettes->count(), 3 + Measured);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].colour, ColourOf("Panel8"));
}

// A colour-vision preview shows the picture and the book as seen with it;
// a click on the picture still picks the true colour.
TEST_F(ColourBookTest, APreviewShowsThePictureAsSeenAndPicksTheTrueColour)
{
    Press("addSwatches");
    auto* kind = book->findChild<QComboBox*>(QStringLiteral("visionKind"));
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(kind->findText(QStringLiteral("Achromatopsia")));
    auto* image = Get<CanvasImage>("Image1");
    const QPoint at(60, 130);
    const QColor truth = image->picture().pixelColor(at);
    ASSERT_NE(truth.red(), truth.green()) << "a coloured pixel of the built-in picture";
    const QColor shown = image->grab().toImage().pixelColor(at);
    EXPECT_EQ(shown.red(), shown.green());
    EXPECT_EQ(shown.green(), shown.blue());
    const QColor swatch = view->model()->index(1, 0).data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(10, 10);
    EXPECT_EQ(swatch.red(), swatch.blue()) << "the book's colours as seen too";
    QTest::mouseClick(image, Qt::LeftButton, {}, at);
    EXPECT_EQ(StripColour(), fromQColor(truth));
    kind->setCurrentIndex(0);
    EXPECT_EQ(image->grab().toImage().pixelColor(at), truth);
}

TEST_F(ColourBookTest, TheContrastOfTwoChosenColoursWithTheNearestThatPasses)
{
    Press("newPalette");
    book->addColour(Paint{makeColour(0x77, 0x77, 0x77)});
    book->addColour(Paint{colours::white});
    auto* tools = book->findChild<QTabWidget*>(QStringLiteral("tools"));
    tools->setCurrentIndex(1);
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("selectedAsText")), Qt::LeftButton);
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("selectedAsBackground")), Qt::LeftButton);
    auto* verdicts = book->findChild<QLabel*>(QStringLiteral("contrastVerdicts"));
    // #777777 on white: 4.48:1, as WCAG's own examples give it.
    EXPECT_TRUE(verdicts->text().startsWith(QStringLiteral("Contrast 4.48:1. AA: fails for normal text, passes for large"))) << verdicts->text().toStdString();
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("passAA")), Qt::LeftButton);
    EXPECT_TRUE(verdicts->text().startsWith(QStringLiteral("Contrast 4.54:1. AA: passes"))) << verdicts->text().toStdString();
    QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("addTextColour")), Qt::LeftButton);
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Shown()[2].colour, makeColour(0x76, 0x76, 0x76));
}

// A palette written in one kind of file comes back from it as a palette of
// its own; a file that cannot be read changes nothing and says why.
TEST_F(ColourBookTest, PalettesAreExportedAndImportedInTheKindsOtherProgramsRead)
{
    QTemporaryDir folder;
    Press("newPalette");
    book->addColour(Paint{makeColour(0, 49, 83), "Prussian blue"});
    book->addColour(Paint{makeColour(227, 66, 52), "Vermilion"});
    const std::vector<PaletteEntry> made = Shown();
    for (const char* name : {"paints.ase", "paints.kpl", "paints.soc", "paints.css", "paints"}) {
        SCOPED_TRACE(name);
        const QString file = folder.filePath(QLatin1String(name));
        book->exportDialog()->setAnswerer([&](SaveFileDialog& dialog) {
            dialog.setFileName(file);
            return true;
        });
        Press("exportPalette");
        book->waitForWrites();
        const QString written = QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".gpl") : file;
        ASSERT_TRUE(QFileInfo::exists(written));
        book->importDialog()->setAnswerer([&](OpenFileDialog& dialog) {
            dialog.setFileName(written);
            return true;
        });
        const int before = palettes->count();
        Press("importPalette");
        ASSERT_EQ(palettes->count(), before + 1);
        ASSERT_EQ(Shown().size(), made.size());
        // CSS names are identifiers: "Prussian blue" is --Prussian-blue there.
        const bool css = written.endsWith(QStringLiteral(".css"));
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(Shown()[i].colour, made[i].colour);
            EXPECT_EQ(Shown()[i].name, css ? cssPropertyNames(made)[i] : made[i].name);
        }
        palettes->setCurrentRow(1);
    }
    testing_support::ErrorBoxRecorder boxes;
    const QString bad = folder.filePath(QStringLiteral("bad.hex"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("00314f\nnot a colour\n");
    }
    book->importDialog()->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(bad);
        return true;
    });
    const int before = palettes->count();
    Press("importPalette");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("Line 2"))) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(palettes->count(), before);
}

} // namespace
} // namespace tintara
