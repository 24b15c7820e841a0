// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Colours in and out of the main window: context menus, the clipboard, keys,
// dropped colours, palette files and what assistive technologies are told.
#include "ColourText.h"
#include "ErrorBoxRecorder.h"
#include "HelpDialog.h"
#include "ColourExchange.h"
#include "MainWindowFixture.h"
#include "QuestionBox.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <sys/stat.h>
#include <optional>

namespace tintara {
namespace {

// Drives a real main window through context menus, the clipboard, keys and hand-made drag events,
// then reads the outcome back from panels, captions, the picture and the accessible interfaces. A
// test that opens a dialog installs its answerer first and only then chooses the menu entry or
// presses the key, since the answer has to be ready when the dialog asks. Error boxes are gathered
// by a recorder that lives on the test's stack, so its scope sets which boxes are counted.
class ColourExchangeTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The clipboard belongs to the application and not to the window, so a colour left by one
        // test would otherwise still be there in the next.
        QGuiApplication::clipboard()->clear();
    }

    static void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }


    // Plays enter, move and drop at the centre of the named place. The events go to the window and
    // not to the widget, so the point is mapped into the window's coordinates first. Takes
    // ownership of `data`: pass a fresh heap object and do not touch it afterwards.
    void Drop(const char* place, QMimeData* data)
    {
        QWidget* widget = Get(place);
        const QPointF at = widget->mapTo(form.get(), widget->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &move);
        lastDropAccepted = move.isAccepted();
        // A refused move ends the drag without a drop event, as a window system would do it. What
        // the test sees in lastDropAccepted is therefore the answer to the move, not to the drop.
        if (move.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(form.get(), &drop);
        }
        // The events only point at the data, so it has to live until the last of them has been
        // handled.
        delete data;
    }

    // Carries the colour as colour data alone, with no text beside it. The caller owns the result;
    // Drop frees it.
    static QMimeData* ColourData(QColor colour)
    {
        auto* data = new QMimeData;
        data->setColorData(colour);
        return data;
    }

    // Every colour a user can see, to tell that nothing changed.
    std::vector<Colour> AllColours() const
    {
        std::vector<Colour> all;
        for (const char* panel : {"Panel15", "Panel16", "Panel8", "Panel18", "Panel58", "Panel10", "Panel12",
                                  "Panel14", "Panel6"})
            all.push_back(ColourOf(panel));
        all.push_back(StripColour());
        // The captions hold numbers rather than colours. They go into the same vector so that one
        // comparison covers panels, strip and captions, which works because the order is the same
        // in each snapshot.
        for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label10"})
            all.push_back(Caption(label).toInt());
        return all;
    }

    // Returned by value: QImage shares its pixels and copies them on write, so a test can keep the
    // result as a snapshot and compare it with a later picture.
    QImage Picture() const { return Get<CanvasImage>("Image1")->picture(); }

    // Holds the answer to the latest Drop and is overwritten by the next one, so read it before
    // dropping again.
    bool lastDropAccepted = false;
};

TEST_F(ColourExchangeTest, EveryColourPlaceHasItsMenuAndThePictureNone)
{
    // The notations to copy, each checked against references of its own.
    const auto Copies = [](Colour c) {
        // Builds the four copy entries in menu order from the colour itself. For (0, 153, 125) the
        // first is "Copy #00997D" and the second "Copy rgb(0, 153, 125)".
        QStringList copies;
        for (const std::string& text : {hexText(c), cssRgbText(c), hslText(c), oklchText(c)})
            copies << QStringLiteral("Copy ") + QString::fromStdString(text);
        return copies;
    };
    const QStringList Mix{"Mix from the paints", "Mix from the paint box"};
    const QStringList Models{"-", "Mix like light (average)", "Mix like paint (pigments)"};
    const QStringList Book{"-", "Add to colour book", "Colour book"};
    // One row for each kind of place. Swatches add the palette entries and the reset, a paint adds
    // the mixing models and its strength, description and name. The mixed colour Panel16 is a
    // result, so it offers neither Paste nor Enter, and the strip Image2 offers Enter but no
    // Paste.
    const struct {
        const char* place;
        QStringList entries;
    } cases[] = {
        {"Panel18", Copies(makeColour(0, 153, 125)) + QStringList{"Paste colour", "Enter colour\u2026"} + Mix + Book +
                        QStringList{"-", "Save swatches as palette\u2026", "Load palette\u2026", "Reset to the start colours"}},
        {"Panel8", Copies(makeColour(234, 49, 183)) + QStringList{"Paste colour", "Enter colour\u2026"} + Mix + Book +
                       QStringList{"-", "Save swatches as palette\u2026", "Load palette\u2026", "Reset to the start colours"}},
        {"Panel12", Copies(colours::yellow) + QStringList{"Paste colour", "Enter colour\u2026"} + Mix + Models +
                        QStringList{"Paint strength\u2026", "Describe paint\u2026", "Rename paint\u2026"} + Book},
        {"Panel15", Copies(makeColour(127, 127, 127)) + QStringList{"Paste colour", "Enter colour\u2026"} + Mix + Book},
        {"Panel16", Copies(makeColour(207, 158, 143)) + Mix + Models + Book},
        {"Image2", Copies(colours::white) + QStringList{"Enter colour\u2026"} + Mix + Book + QStringList{"-", "Pick from screen"}},
    };
    for (const auto& c : cases) {
        WithMenuOf(c.place, [&](QMenu* menu) {
            // A failed ASSERT leaves only this lambda, so the loop still goes on to the remaining
            // places. The place's name in the message tells which one failed.
            ASSERT_NE(menu, nullptr) << c.place;
            EXPECT_EQ(Entries(*menu), c.entries) << c.place;
        });
    }
    // Every button picks on the picture: a right press picks and opens no menu.
    WithMenuOf("Image1", [](QMenu* menu) { EXPECT_EQ(menu, nullptr); });
    // The press falls on the centre of the widget, so the pixel there is the colour to expect, in
    // the strip and in the structure colour alike.
    EXPECT_EQ(StripColour(), fromQColor(Picture().pixelColor(Get("Image1")->rect().center())));
    EXPECT_EQ(ColourOf("Panel15"), StripColour());
}

TEST_F(ColourExchangeTest, CopyPutsTheColourOnTheClipboardAsTextAndAsAColour)
{
    // The entry is found by its whole text, so this also relies on the swatch's start colour: 0x99
    // is 153 and 0x7D is 125.
    WithMenuOf("Panel18", [](QMenu* menu) { Choose(menu, QStringLiteral("Copy #00997D")); });
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("#00997D"));
    // QMimeData keeps a colour under this format, so one copy serves programs that take colours as
    // well as those that read only text.
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-color")));
    EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), QColor(0, 153, 125));

    // The text put on the clipboard is the notation chosen, not one fixed form.
    WithMenuOf("Panel16", [](QMenu* menu) { Choose(menu, QStringLiteral("Copy rgb(207, 158, 143)")); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("rgb(207, 158, 143)"));

    Key(QKeySequence::Copy); // the structure colour
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#7F7F7F"));
    EXPECT_EQ(qvariant_cast<QColor>(QGuiApplication::clipboard()->mimeData()->colorData()), QColor(127, 127, 127));
}

TEST_F(ColourExchangeTest, PasteColourIsOfferedOnlyWhenTheClipboardHoldsOne)
{
    // Short hex, a CSS name and the rgb() form each count as a colour; ordinary words do not.
    const struct {
        const char* clipboard;
        bool enabled;
    } cases[] = {{"#abc", true}, {"navy", true}, {"rgb(1, 2, 3)", true}, {"no colour", false}, {"", false}};
    for (const auto& c : cases) {
        SetClipboardText(QString::fromUtf8(c.clipboard));
        WithMenuOf("Panel20", [&](QMenu* menu) {
            ASSERT_NE(menu, nullptr);
            // The entry must be found in each case: without a colour to paste it is greyed out,
            // not left out, so the menu keeps its shape.
            const QAction* paste = Entry(*menu, QStringLiteral("Paste colour"));
            ASSERT_NE(paste, nullptr);
            EXPECT_EQ(paste->isEnabled(), c.enabled) << c.clipboard;
        });
    }
}

TEST_F(ColourExchangeTest, APastedColourActsAsACarriedColourDroppedThere)
{
    // Black on the third paint: the same remix as carrying black there.
    SetClipboardText(QStringLiteral("#000000"));
    WithMenuOf("Panel14", [](QMenu* menu) { Choose(menu, QStringLiteral("Paste colour")); });
    EXPECT_EQ(ColourOf("Panel14"), colours::black);
    EXPECT_EQ(fromQColor(Get<BarGauge>("Gauge6")->barColour()), colours::black);
    // The mix is expected to follow at once, without a further step by the user. Dropping "#000"
    // on the same paint in a later test gives this same value.
    EXPECT_EQ(ColourOf("Panel16"), makeColour(186, 133, 82));
    // One step of the bar moves red and blue up by one and leaves green, which shows that the mix
    // goes on from the pasted black when a bar moves.
    ClickArrow("ScrollBar6", false);
    EXPECT_EQ(ColourOf("Panel16"), makeColour(187, 133, 83));

    // On a swatch, and on the structure colour, whose columns follow.
    QGuiApplication::clipboard()->setMimeData(colourMimeData(QColor(1, 109, 184)));
    WithMenuOf("Panel30", [](QMenu* menu) { Choose(menu, QStringLiteral("Paste colour")); });
    EXPECT_EQ(ColourOf("Panel30"), makeColour(1, 109, 184));
    WithMenuOf("Panel15", [](QMenu* menu) { Choose(menu, QStringLiteral("Paste colour")); });
    EXPECT_EQ(ColourOf("Panel15"), makeColour(1, 109, 184));
    ExpectChannelColumns(1, 109, 184);
    EXPECT_EQ(StripColour(), colours::white); // the strip only shows picks
}

TEST_F(ColourExchangeTest, KeysDoWhatPeopleExpect)
{
    // Ctrl+O is OPEN.
    int opened = 0;
    // Returning false answers the dialog as if the user had cancelled, so the count goes up and no
    // file is opened.
    Get<OpenFileDialog>("OpenDialog1")->setAnswerer([&opened](OpenFileDialog&) {
        ++opened;
        return false;
    });
    Key(QKeySequence::Open);
    EXPECT_EQ(opened, 1);

    // Esc lets go of a carried colour; nothing is dropped.
    Click("Panel24");
    ASSERT_TRUE(Carrying());
    Key(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(Carrying());
    EXPECT_FALSE(form->model().carrier().isCarrying());
    // Were the black still carried, this click would drop it. Panel48 staying white shows that Esc
    // cleared the carrying itself and not just its display.
    Click("Panel48");
    EXPECT_EQ(ColourOf("Panel48"), colours::white);

    // F1 is HELP.
    bool helped = false;
    // The timer is set before the key because the help window is modal: it fires while that window
    // is up and closes it, so that Key can return. If another window or none is active, the cast
    // gives null and `helped` stays false.
    QTimer::singleShot(0, [&helped] {
        auto* help = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
        helped = help != nullptr;
        if (help)
            help->close();
    });
    Key(QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(helped);

    // Ctrl+Q closes the window.
    Key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // This step stands last because a closed window is of no use to further keys. Closing only
    // hides it; the fixture still owns the object, so it can be asked.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ColourExchangeTest, CtrlVTakesAColourAsAPick)
{
    // The blanks and the line end around the text must be ignored. Unlike "Paste colour" on a
    // place, which leaves the strip alone, Ctrl+V shows the colour in the strip as a pick does:
    // CE, 7F, FB are 206, 127, 251.
    SetClipboardText(QStringLiteral("  #CE7FFB\n"));
    Key(QKeySequence::Paste);
    EXPECT_EQ(StripColour(), makeColour(206, 127, 251));
    EXPECT_EQ(ColourOf("Panel15"), makeColour(206, 127, 251));
    ExpectChannelColumns(206, 127, 251);
}

TEST_F(ColourExchangeTest, CtrlVDrawsAPictureAndOpensAFile)
{
    // A PNG on the clipboard, as image editors and screenshot tools put it.
    QImage halves(40, 30, QImage::Format_RGB32);
    // Two halves of different colours, so that a picture drawn mirrored or in one flat colour
    // would not pass.
    halves.fill(QColor(18, 164, 200));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            halves.setPixelColor(x, y, QColor(240, 224, 16));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    halves.save(&buffer, "PNG");
    auto* data = new QMimeData;
    // Only the encoded bytes are offered, without Qt's own image form, so the program has to
    // decode the PNG itself.
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
    Key(QKeySequence::Paste);
    // The picture may arrive after the key has been handled, so pixels are read only after this
    // wait.
    WaitForPicture();
    // The two points lie in one row on either side of the seam: x 88 falls in the left half and x
    // 263 in the right half of the picture as drawn.
    EXPECT_EQ(Picture().pixelColor(88, 135), QColor(18, 164, 200));
    EXPECT_EQ(Picture().pixelColor(263, 135), QColor(240, 224, 16));
    QTest::mouseClick(Get("Image1"), Qt::LeftButton, {}, QPoint(263, 135));
    EXPECT_EQ(ColourOf("Panel15"), makeColour(240, 224, 16));

    // A picture only in Qt's own form, as another Qt program may put it.
    Get<CanvasImage>("Image1")->raster().fill(Qt::black);
    // Mirrored left to right, so the yellow half is now on the left and the result differs from
    // the first paste at the same point.
    QGuiApplication::clipboard()->setImage(halves.mirrored(true, false));
    Key(QKeySequence::Paste);
    WaitForPicture();
    EXPECT_EQ(Picture().pixelColor(88, 135), QColor(240, 224, 16));

    // A file's name and a file's URL are opened as dropped files are.
    const QString fixtures = QStringLiteral(TINTARA_FIXTURES);
    for (const QString& text : {fixtures + QStringLiteral("/quadrants.png"),
                                QUrl::fromLocalFile(fixtures + QStringLiteral("/quadrants.bmp")).toString()}) {
        // Both files show red at the point tested, so without this the second round would pass on
        // the first round's picture.
        Get<CanvasImage>("Image1")->raster().fill(Qt::black);
        SetClipboardText(text);
        Key(QKeySequence::Paste);
        WaitForPicture();
        EXPECT_EQ(Picture().pixelColor(88, 135), QColor(Qt::red)) << text.toStdString();
    }
}

TEST_F(ColourExchangeTest, ClipboardContentThatIsNoColourNorPictureChangesNothing)
{
    const QImage picture = Picture();
    const std::vector<Colour> before = AllColours();
    testing_support::ErrorBoxRecorder boxes;
    // Among these are near misses: five hex digits, a CSS keyword that names no opaque colour, and
    // a path that is not absolute.
    for (const char* text : {"hello", "#12345", "transparent", "relative/name.png", ""}) {
        SetClipboardText(QString::fromUtf8(text));
        Key(QKeySequence::Paste);
        // No picture is expected, but a load started by mistake gets the time to finish and so to
        // show up in the comparison.
        WaitForPicture();
        EXPECT_EQ(AllColours(), before) << text;
    }
    QGuiApplication::clipboard()->clear();
    Key(QKeySequence::Paste);
    EXPECT_EQ(AllColours(), before);
    EXPECT_EQ(Picture(), picture);
    // Each said briefly, instead of nothing happening.
    ASSERT_EQ(boxes.boxes.size(), 6u);
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.text, QStringLiteral("The clipboard holds no colour, picture or file name to paste."));
}

TEST_F(ColourExchangeTest, ABrokenPictureOnTheClipboardGetsTheMessageAFileWould)
{
    const QImage picture = Picture();
    testing_support::ErrorBoxRecorder boxes;
    auto* data = new QMimeData;
    // Eight bytes of PNG signature and the six of "broken" make 14. The start is right, so the
    // data is taken for a picture and fails only when it is decoded.
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\nbroken", 14));
    QGuiApplication::clipboard()->setMimeData(data);
    Key(QKeySequence::Paste);
    WaitForPicture();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // There is no path to name, so "clipboard image" stands in the place where a file's name would
    // be.
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The file \"clipboard image\" could not be opened as a picture."));
    EXPECT_EQ(Picture(), picture);
}

TEST_F(ColourExchangeTest, DroppedColoursLandWhereCarryingCouldDropThem)
{
    Drop("Panel22", ColourData(QColor(10, 20, 30)));
    EXPECT_TRUE(lastDropAccepted);
    EXPECT_EQ(ColourOf("Panel22"), makeColour(10, 20, 30));

    auto* text = new QMimeData;
    // Text that reads as a colour is accepted as well as colour data, and the mix ends up as it
    // does after pasting black on this paint.
    text->setText(QStringLiteral("#000"));
    Drop("Panel14", text);
    EXPECT_EQ(ColourOf("Panel14"), colours::black);
    EXPECT_EQ(ColourOf("Panel16"), makeColour(186, 133, 82));

    Drop("Panel15", ColourData(QColor(1, 109, 184)));
    ExpectChannelColumns(1, 109, 184);

    // Not on the mixed colour, the strip, the picture or a frame.
    const std::vector<Colour> before = AllColours();
    for (const char* place : {"Panel16", "Image2", "Image1", "Label7"}) {
        // A fresh object each time round, since Drop has deleted the one before.
        Drop(place, ColourData(QColor(9, 9, 9)));
        EXPECT_FALSE(lastDropAccepted) << place;
    }
    EXPECT_EQ(AllColours(), before);
}

TEST_F(ColourExchangeTest, SwatchesSaveAsAPaletteAndLoadBack)
{
    QTemporaryDir folder;
    // Given without a suffix on purpose: the program adds ".gpl", and the name without it becomes
    // the palette's name.
    const QString palette = folder.filePath(QStringLiteral("mine"));
    Get<SaveFileDialog>("paletteSaveDialog")->setAnswerer([&](SaveFileDialog& dialog) {
        dialog.setFileName(palette);
        return true;
    });
    WithMenuOf("Panel18", [](QMenu* menu) { Choose(menu, QStringLiteral("Save swatches as palette\u2026")); });
    // The palette is written in the background, so the file may not be there until this returns.
    form->findChild<ColourExchange*>()->waitForWrites();
    QFile saved(palette + QStringLiteral(".gpl"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4 + 22);
    EXPECT_EQ(lines[0], QStringLiteral("GIMP Palette"));
    EXPECT_EQ(lines[1], QStringLiteral("Name: mine")); // named after the file, as GIMP names what it saves
    EXPECT_EQ(lines[4], QStringLiteral("234  49 183\t#EA31B7")); // the big swatch first
    EXPECT_EQ(lines[5], QStringLiteral("  0 153 125\t#00997D")); // then left to right
    EXPECT_EQ(lines[25], QStringLiteral("255 255 255\t#FFFFFF"));
    // Hidden files are listed too, so a temporary file left behind by the save would fail this.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.gpl"});
    saved.close();

    // Saving again asks before replacing; No keeps the file as it was.
    Click("Panel46");
    Click("Panel8"); // the big swatch now black
    QStringList asked;
    bool replace = false;
    // No goes back to the file dialog, the whole name still typed; the user gives up then.
    bool backAfterNo = false;
    QStringList shownWith;
    // Answering No sets backAfterNo, which tells the next showing of the file dialog to give up;
    // answering Yes clears it.
    Get<QuestionBox>("replaceQuestion")->setAnswerer([&](QuestionBox& question) {
        asked << question.text();
        backAfterNo = !replace;
        return replace;
    });
    // First save: the dialog gives "mine", the question says No, and the dialog returns with
    // "mine.gpl" and is cancelled because the flag is set. Reading the flag also resets it, so the
    // second save starts afresh. Without the flag, the dialog and the question would send the test
    // round without end.
    Get<SaveFileDialog>("paletteSaveDialog")->setAnswerer([&](SaveFileDialog& dialog) {
        shownWith << dialog.fileName();
        if (std::exchange(backAfterNo, false))
            return false;
        dialog.setFileName(palette);
        return true;
    });
    // Waits before reading, so that the bytes are those of a finished write. A file that cannot be
    // opened gives an empty array.
    const auto savedPalette = [&] {
        form->findChild<ColourExchange*>()->waitForWrites();
        QFile file(palette + QStringLiteral(".gpl"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = savedPalette();
    WithMenuOf("Panel18", [](QMenu* menu) { Choose(menu, QStringLiteral("Save swatches as palette\u2026")); });
    EXPECT_EQ(savedPalette(), before);
    EXPECT_EQ(shownWith.back(), palette + QStringLiteral(".gpl")) << "No goes back to the file dialog";
    replace = true;
    WithMenuOf("Panel18", [](QMenu* menu) { Choose(menu, QStringLiteral("Save swatches as palette\u2026")); });
    // Black leads the list since the big swatch was changed, and Panel18's colour follows it
    // unchanged.
    EXPECT_TRUE(savedPalette().contains("  0   0   0\t#000000\n  0 153 125"));
    // One question for the save that was refused and one for the save that went through; coming
    // back to the file dialog asks nothing by itself.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("A file named \"%1.gpl\" already exists. Replace it with these swatches?")
                            .arg(QFileInfo(palette).absoluteFilePath()));

    // Swatches changed, then the palette loaded back.
    Click("Panel46");
    // Panel18 is black from here on, so its old colour below can only have come from the file.
    Click("Panel18");
    Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(palette + QStringLiteral(".gpl"));
        return true;
    });
    WithMenuOf("Panel58", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
    EXPECT_EQ(ColourOf("Panel8"), colours::black);
    EXPECT_EQ(ColourOf("Panel18"), makeColour(0, 153, 125));
}

TEST_F(ColourExchangeTest, APaletteFillsTheSwatchesInOrderAndLeavesTheRest)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("short.gpl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second colour has no name, which must not keep it from being read.
    file.write("GIMP Palette\nName: Short\n#\n  1   2   3\tOne\n  4   5   6\n");
    file.close();
    Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(path);
        return true;
    });
    testing_support::ErrorBoxRecorder boxes;
    // The menu is that of a swatch in the middle, yet filling starts at the big swatch: the place
    // clicked does not shift the start.
    WithMenuOf("Panel40", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
    EXPECT_EQ(ColourOf("Panel8"), makeColour(1, 2, 3));
    EXPECT_EQ(ColourOf("Panel18"), makeColour(4, 5, 6));
    EXPECT_EQ(ColourOf("Panel20"), makeColour(0, 160, 90)); // as before
    ASSERT_EQ(boxes.boxes.size(), 1u) << "said once, not silently";
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Loaded 2 colours into the first 2 swatches."));

    // A larger palette: its first 22 colours, said too.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header line alone is enough here; the name and comment lines of the first file may be
    // missing.
    file.write("GIMP Palette\n");
    for (int i = 0; i < 256; ++i)
        file.write(QByteArray::number(i) + " 0 0\n");
    file.close();
    WithMenuOf("Panel40", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
    // Panel58 is the last of the 22 swatches. Counting from 0 it gets colour 21, so its red is 21.
    EXPECT_EQ(ColourOf("Panel58"), makeColour(21, 0, 0));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Loaded the first 22 of 256 colours."));

    // One colour, and none, in English's own numbers.
    for (const auto& [palette, said] : {std::pair{"GIMP Palette\n7 8 9\n", "Loaded 1 colour into the first swatch."},
                                        std::pair{"GIMP Palette\n", "The palette holds no colours."}}) {
        // The same path is written again, so the old content has to be cut off; the dialog's
        // answerer still points at it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(palette);
        file.close();
        // Counted from here, because the recorder already holds the boxes of the earlier loads.
        const std::size_t before = boxes.boxes.size();
        WithMenuOf("Panel40", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
        ASSERT_EQ(boxes.boxes.size(), before + 1);
        EXPECT_EQ(boxes.boxes.back().text, QString::fromUtf8(said));
    }
}

TEST_F(ColourExchangeTest, PastingSaysWhenTheClipboardHoldsNothingUsableAndOpensTheFirstOfSeveralFiles)
{
    testing_support::ErrorBoxRecorder boxes;
    SetClipboardText(QStringLiteral("hello world"));
    const std::vector<Colour> before = AllColours();
    Key(QKeySequence::Paste);
    EXPECT_EQ(AllColours(), before);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("no colour"))) << boxes.boxes[0].text.toStdString();

    // Two file names, one a line, as file managers copy them: the first opens, as a drop does.
    const QString first = QStringLiteral(TINTARA_FIXTURES "/quadrants.png");
    SetClipboardText(first + QStringLiteral("\n") + QStringLiteral(TINTARA_FIXTURES "/quadrants.jpg\n"));
    Key(QKeySequence::Paste);
    WaitForPicture();
    // Still the one box from the text above, so this paste added none.
    EXPECT_EQ(boxes.boxes.size(), 1u) << "no error box naming the whole text";
    EXPECT_EQ(Get<OpenFileDialog>("OpenDialog1")->fileName(), first);
}

TEST_F(ColourExchangeTest, DropsAreTakenAsACopy)
{
    QWidget* widget = Get("Panel24");
    const QPoint at = widget->mapTo(form.get(), widget->rect().center());
    // Here the data can live on the stack, since the events are sent directly and take no
    // ownership of it.
    QMimeData data;
    data.setColorData(QColor(10, 20, 30));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    // A source whose move is accepted may remove its original, so the window has to answer with a
    // copy even though a move is proposed.
    enter.setDropAction(Qt::MoveAction); // what a source proposes
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(ColourOf("Panel24"), makeColour(10, 20, 30));

    // A file too, however the source proposes it.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral(TINTARA_FIXTURES "/quadrants.png"))});
    // Sent without an enter or a move before it, so the drop handler has to choose the copy by
    // itself.
    QDropEvent fileDrop(QPointF(at), offered, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &fileDrop);
    EXPECT_EQ(fileDrop.dropAction(), Qt::CopyAction);
    // Lets the load begun by the drop finish before the test takes the window down.
    WaitForPicture();
}

TEST_F(ColourExchangeTest, AFileThatIsNoPaletteIsNamedAndChangesNothing)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray content;
        const char* why;
    } cases[] = {
        {"jasc.pal", "JASC-PAL\n0100\n2\n255 0 0\n0 0 255\n", "The file \"%1\" is not a GIMP palette."},
        {"damaged.gpl", "GIMP Palette\n255 0 0\n12 300 4\n",
         "The palette \"%1\" cannot be read. Line 3: 300 is not a channel value from 0 to 255."},
        {"picture.gpl", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "The file \"%1\" is not a GIMP palette."},
        {"huge.gpl", "GIMP Palette\n" + QByteArray(2 << 20, '#'), "The file \"%1\" is too large to be a GIMP palette."},
    };
    const std::vector<Colour> before = AllColours();
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // The answerer refers to this round's path, which ends with the round, so it is set anew
        // each time before a menu is opened.
        Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
            dialog.setFileName(path);
            return true;
        });
        // Made anew each time round, so exactly one box is expected for each file.
        testing_support::ErrorBoxRecorder boxes;
        WithMenuOf("Panel8", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, QString::fromLatin1(c.why).arg(QFileInfo(path).absoluteFilePath()));
        EXPECT_EQ(AllColours(), before) << c.name;
    }

    // A named pipe is no palette, and no writer is waited for.
    const QString pipe = folder.filePath(QStringLiteral("pipe.gpl"));
    // Opening a pipe to read normally blocks until somebody opens it to write. Nobody does here,
    // so a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(pipe);
        return true;
    });
    testing_support::ErrorBoxRecorder boxes;
    WithMenuOf("Panel8", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The file \"%1\" could not be opened as a palette.").arg(pipe));
    EXPECT_EQ(AllColours(), before);
}

TEST_F(ColourExchangeTest, ScreenReadersHearNamesColoursAndValues)
{
    // Every control that takes part has a name.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // A control counts if it can take the keyboard focus or has a context menu of its own.
        // Hidden ones are passed over, and a missing name does not stop the loop, so one run lists
        // them all.
        const bool takesPart = widget->focusPolicy() != Qt::NoFocus || widget->contextMenuPolicy() == Qt::CustomContextMenu;
        if (takesPart && widget->isVisible()) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
    const auto description = [this](const char* name) {
        QAccessibleInterface* place = QAccessible::queryAccessibleInterface(Get(name));
        return place ? place->text(QAccessible::Description) : QString();
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Get("Panel8"))->text(QAccessible::Name), QStringLiteral("Big swatch"));
    EXPECT_EQ(description("Panel8"), QStringLiteral("#EA31B7, red 234, green 49, blue 183"));
    // 127 is one step away from CSS gray, which is 128 in each channel, hence "near".
    EXPECT_EQ(description("Panel15"), QStringLiteral("#7F7F7F, red 127, green 127, blue 127, near the CSS colour gray"));

    // Kept current as colours change.
    Click("Panel46");
    Click("Panel8");
    EXPECT_EQ(description("Panel8"), QStringLiteral("#000000, red 0, green 0, blue 0"));
    // One step up takes red from 127 to 128, which is 80 in hex, and the description has to follow
    // without being asked to refresh.
    ClickArrow("ScrollBar1", true);
    EXPECT_EQ(description("Panel15"), QStringLiteral("#807F7F, red 128, green 127, blue 127, near the CSS colour gray"));
    SetClipboardText(QStringLiteral("#CE7FFB"));
    Key(QKeySequence::Paste);
    EXPECT_EQ(description("Image2"), QStringLiteral("#CE7FFB, red 206, green 127, blue 251"));
    // The paste went to the strip and the structure colour; the mix depends on neither and keeps
    // its start value.
    EXPECT_EQ(description("Panel16"), QStringLiteral("#CF9E8F, red 207, green 158, blue 143"));

    // The columns say their values, not the slider's inverted position.
    QAccessibleInterface* red = QAccessible::queryAccessibleInterface(Get("ScrollBar1"));
    ASSERT_NE(red->valueInterface(), nullptr);
    EXPECT_EQ(red->text(QAccessible::Name), QStringLiteral("Red"));
    // The red of the colour just pasted: CE is 206.
    EXPECT_EQ(red->valueInterface()->currentValue().toInt(), 206);
    QAccessibleInterface* share = QAccessible::queryAccessibleInterface(Get("ScrollBar7"));
    EXPECT_EQ(share->text(QAccessible::Name), QStringLiteral("Share of paint 4"));
    // No step of this test moves a share, so this is the start value.
    EXPECT_EQ(share->valueInterface()->currentValue().toInt(), 50);
}

TEST_F(ColourExchangeTest, TheCarryingHintIsAnAlert)
{
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(Get("Label9"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->role(), QAccessible::AlertMessage);
    EXPECT_EQ(hint->text(QAccessible::Name), QStringLiteral("TO ADD COLOUR"));
    // The hint exists from the start and is merely hidden, so the same interface can be asked
    // again once a colour is carried; its state is read afresh on each call.
    EXPECT_TRUE(hint->state().invisible);
    Click("Panel24");
    EXPECT_FALSE(hint->state().invisible);
}

} // namespace
} // namespace tintara
