// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ErrorBoxRecorder.h"
#include "BarGauge.h"
#include "CanvasImage.h"
#include "ColourPanel.h"
#include "UserScrollBar.h"
#include "ValueColumnWidget.h"
#include "ClickTracker.h"
#include "ColourMime.h"
#include "ScrollBarParts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleHints>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tintara;

namespace {

using Recorder = tintara::testing_support::ErrorBoxRecorder;

// Sends mouse, key and wheel events to the widgets and reads back their state, pixels and signals,
// and checks the plain helpers for error texts, drags, offered colours and file filters. The
// handler tests make a Recorder first and read from it the boxes that a thrown exception led to.
// The scroll bar tests share a fixture that notes the position at each reported scroll. The last
// test runs a modal file dialog and works inside it from a timer, since the call that opens it
// does not return before the dialog closes.
TEST(ErrorBoxTest, TextGainsAFullStopAfterCharactersAboveIt)
{
    // What counts is the last character's code against that of the full stop, 46. The slash is 47
    // and the question mark 63, so both gain one; the hyphen at 45, the comma at 44, the bracket
    // at 41 and the percent sign at 37 do not. An empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Boom", "Boom."},          {"Done.", "Done."},   {"Why?", "Why?."},  {"100%", "100%"},
        {"ends with -", "ends with -"}, {"(x)", "(x)"},   {"Err 7", "Err 7."}, {"", ""},
        {"a/", "a/."},              {"over,", "over,"},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(message)), QString::fromUtf8(text)) << message;
}

TEST(ErrorBoxTest, TitleIsTheExecutableNameInLowerCaseButTheFirstCharacter)
{
    // The folders and the ending are dropped, and a dot in a folder's name, as in b.c, does not
    // count as an ending. The first character keeps its case, so tintara stays small while PROG
    // becomes Prog.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/tintara", "tintara"},
        {"/opt/x/Tintara", "Tintara"},
        {"/opt/x/MyProg.exe", "Myprog"},
        {"/a/b.c/PROG", "Prog"},
        {"relative/dir/SAMPLE.bin", "Sample"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(errorBoxTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
}

TEST(ErrorBoxTest, AnExceptionEndsTheHandlerAndIsShown)
{
    Recorder recorder;
    bool after = false;
    runHandler([&] {
        throw std::runtime_error("Cannot create file \"/x/y.jpg\". No such file or directory");
        // Must not be reached: the flag shows that the throw left the handler at once.
        after = true;
    });
    EXPECT_FALSE(after);
    // ASSERT, because the next lines read the first box and must not run without one.
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, QStringLiteral("Cannot create file \"/x/y.jpg\". No such file or directory."));
    EXPECT_EQ(recorder.boxes[0].title, errorBoxTitle(QCoreApplication::applicationFilePath()));

    // An int carries no message as a std::exception does, so a general text is shown.
    runHandler([] { throw 42; });
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[1].text, QStringLiteral("Unknown error."));
}

// A handler connected through guarded(): what it throws is shown and stops at
// the handler, so the signal's sender goes on (the button is released and the
// later handlers still run); it takes as many of the signal's arguments as it
// names.
TEST(ErrorBoxTest, AGuardedHandlerShowsWhatItThrowsAndTheSenderGoesOn)
{
    Recorder recorder;
    QPushButton button;
    // A checkable button gives clicked an argument that changes: true after the first click, false
    // after the second.
    button.setCheckable(true);
    std::vector<bool> seen;
    // Qt runs handlers in the order they were connected, so this one throws before the next takes
    // its turn.
    QObject::connect(&button, &QPushButton::clicked, &button,
                     guarded([] { throw std::runtime_error("No web browser could be started"); }));
    QObject::connect(&button, &QPushButton::clicked, &button,
                     guarded([&seen](bool checked) { seen.push_back(checked); }));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, QStringLiteral("No web browser could be started."));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button.isDown());
}

// The rows of the gauge's field that its bar fills, counted down the middle of what it paints.
int FilledRows(BarGauge& gauge)
{
    const QImage shown = gauge.grab().toImage();
    int rows = 0;
    // Leaves out the first and last rows, which are the frame: a height of 257 has 255 rows to
    // count.
    for (int y = 1; y < shown.height() - 1; ++y)
        rows += shown.pixelColor(shown.width() / 2, y) == gauge.barColour() ? 1 : 0;
    return rows;
}

TEST(GaugeTest, TheBarFillsTheValuesShareOfTheFieldFromTheBottomAndStaysInRange)
{
    BarGauge gauge;
    // Neither the white of the field nor the black of the frame, so the counted rows can be the
    // bar's alone.
    gauge.setBarColour(QColor(200, 30, 40));
    gauge.resize(20, 257); // a field of 255 rows inside a one-pixel frame
    gauge.setRange(0, 255);
    // A range of 255 over 255 rows makes one row for each step: 127 fills 127 rows. 300 and -5 are
    // brought to 255 and 0 as they are set, so value() tells the limited number too.
    const struct {
        int set, value, rows;
    } cases[] = {{127, 127, 127}, {1, 1, 1}, {255, 255, 255}, {300, 255, 255}, {-5, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        gauge.setValue(c.set);
        EXPECT_EQ(gauge.value(), c.value) << c.set;
        EXPECT_EQ(FilledRows(gauge), c.rows) << c.set;
    }
    // With a single row filled, its place shows from which end the bar grows.
    gauge.setValue(1);
    const QImage one = gauge.grab().toImage();
    EXPECT_EQ(one.pixelColor(10, 255), gauge.barColour()); // the bottom row of the field
    EXPECT_EQ(one.pixelColor(10, 254), QColor(Qt::white));
    EXPECT_EQ(one.pixelColor(10, 256), QColor(Qt::black)); // the frame
    // A range of one value shows no bar.
    gauge.setRange(4, 4);
    EXPECT_EQ(FilledRows(gauge), 0);
}

TEST(ValueColumnTest, APercentCaptionShowsTheWholePercentTheGaugeIsFilled)
{
    // The percentage is cut off and not rounded: 127 of 255 is 49.8 and shows 49, 2 is 0.78 and
    // shows 0, while 3 is 1.18 and shows 1.
    const struct {
        int range, value;
        const char* caption;
    } cases[] = {
        {255, 127, "49"}, {255, 128, "50"}, {255, 255, "100"}, {255, 0, "0"}, {255, 2, "0"}, {255, 3, "1"},
        {100, 63, "63"},  {100, 1, "1"},    {100, 100, "100"},
    };
    for (const auto& c : cases) {
        ValueColumnWidget column(c.range, 307, ValueColumnWidget::Caption::Percent, false);
        column.setValue(c.value);
        EXPECT_EQ(column.caption()->text(), QString::fromLatin1(c.caption)) << c.value << " of " << c.range;
    }
}

// Each test starts with a new bar that stands at 128, is already on the screen and has reported
// nothing.
class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        bar.setRange(0, 255);
        bar.setPosition(128);
        bar.resize(15, 307);
        bar.show();
        // When this fails, GoogleTest skips the test's body, so no click goes to a bar that is not
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        // Comes last, so that nothing done while setting up can enter the list.
        connect();
    }
    void connect()
    {
        // The position is read from the bar during the signal, so the list also proves that the
        // bar had moved before it told of it.
        QObject::connect(&bar, &UserScrollBar::userScrolled, [this] { seen.push_back(bar.position()); });
    }
    UserScrollBar bar;
    std::vector<int> seen; // the position each Scroll found
};

TEST_F(ScrollBarTest, CodeSettingThePositionIsSilent)
{
    // Both setters are tried. They change the same number, so position() finds what setValue()
    // stored.
    bar.setPosition(5);
    bar.setValue(7);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(bar.position(), 7);
}

TEST_F(ScrollBarTest, EveryUserActionIsReportedWithTheNewPosition)
{
    using tintara::testing_support::scrollBarPart;
    // From 128 the upper arrow gives 127 and the lower one 128 again. The click in the trough
    // gives 129, so a page is one step here. Then Up gives 128, Home 0 and End 255.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, scrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center());
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Up);
    QTest::keyClick(&bar, Qt::Key_Home);
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_EQ(seen, (std::vector<int>{127, 128, 129, 128, 0, 255}));
    EXPECT_EQ(bar.value(), 255);
}

TEST_F(ScrollBarTest, TheWheelScrolls)
{
    const QPoint centre = bar.rect().center();
    QWheelEvent wheel(centre, bar.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar, &wheel);
    // Must stop the test when nothing was reported: back() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    // How far one notch scrolls depends on the desktop's settings, so just the direction is
    // checked: a turn upwards lowers the position.
    EXPECT_LT(seen.back(), 128);
    EXPECT_EQ(bar.value(), seen.back());
}

TEST(PanelTest, ClicksOnlyOnALeftPressAndReleaseInside)
{
    ColourPanel panel;
    panel.resize(26, 36);
    QSignalSpy clicks(&panel, &ColourPanel::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    // The press was inside, but 50, 50 lies outside the 26 x 36 panel, so the count stays at 1.
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ClickTrackerTest, APressThatMovesFarEnoughDragsAndMakesNoClick)
{
    // Taken from the platform's settings, so that the distances below are right on any desktop.
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    // button is the one that caused the event, held are those still down after it: a move has no
    // button of its own, and the release of the last one leaves none held.
    const auto event = [](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        return QMouseEvent(type, at, at, button, held, Qt::NoModifier);
    };
    ClickTracker tracker;
    tracker.press(event(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton));
    // One pixel short of the distance: no drag, so the release inside the 20 x 20 area still makes
    // a click.
    EXPECT_FALSE(tracker.dragStarts(event(QEvent::MouseMove, {5 + distance - 1, 5}, Qt::NoButton, Qt::LeftButton)));
    EXPECT_TRUE(tracker.release(event(QEvent::MouseButtonRelease, {6, 5}, Qt::LeftButton, Qt::NoButton), {0, 0, 20, 20}));

    tracker.press(event(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton));
    // Exactly the distance is enough, and the way down counts as the way across does.
    EXPECT_TRUE(tracker.dragStarts(event(QEvent::MouseMove, {5, 5 + distance}, Qt::NoButton, Qt::LeftButton)));
    // A press starts one drag at most, so the next move does not start it again.
    EXPECT_FALSE(tracker.dragStarts(event(QEvent::MouseMove, {5, 9 + distance}, Qt::NoButton, Qt::LeftButton)));
    // The pointer is back where it was pressed, but a drag has begun, so this is no click.
    EXPECT_FALSE(tracker.release(event(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton), {0, 0, 20, 20}));

    // A right press never drags.
    tracker.press(event(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton));
    EXPECT_FALSE(tracker.dragStarts(event(QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::RightButton)));
}

TEST(ColourMimeTest, AColourTravelsAsAColourAndAsText)
{
    // The caller owns the data that colourMimeData makes.
    const std::unique_ptr<QMimeData> data(colourMimeData(QColor(206, 127, 251)));
    EXPECT_TRUE(data->hasColor());
    EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), QColor(206, 127, 251));
    // A target that takes text alone still gets the colour, as its hex code.
    EXPECT_EQ(data->text(), QStringLiteral("#CE7FFB"));
    EXPECT_EQ(offeredColour(*data), QColor(206, 127, 251));
}

TEST(ColourMimeTest, TextIsAColourOnlyWhenItNamesOne)
{
    // Blanks around the text, a missing # and a style declaration are accepted. Three digits are
    // doubled, so #abc is AA, BB, CC. Eight digits end with the alpha: #80FF0000 gives 128, 255,
    // 0, whereas QColor's own reading, alpha first, would give pure red.
    const struct {
        const char* text;
        std::optional<QColor> colour;
    } cases[] = {
        {"#CE7FFB", QColor(206, 127, 251)},
        {"#ce7ffb", QColor(206, 127, 251)},
        {"  #abc\n", QColor(0xAA, 0xBB, 0xCC)},
        {"teal", QColor(0, 128, 128)},
        {"rgb(1, 2, 3)", QColor(1, 2, 3)},
        {"rgb(10 20 30 / 50%)", QColor(10, 20, 30)}, // opacity ignored
        {"hsl(120, 100%, 25%)", QColor(0, 128, 0)},
        {"F14E23", QColor(0xF1, 0x4E, 0x23)},
        {"rgb(99999999999, 0, 0)", std::nullopt},
        {"transparent", std::nullopt},
        {"#80FF0000", QColor(0x80, 0xFF, 0x00)}, // the alpha left out
        {"color: #336699;", QColor(0x33, 0x66, 0x99)},
        {"#12345", std::nullopt},
        {"hello", std::nullopt},
        {"/tmp/x.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // New data for each row, so that no colour or text is left from the row before.
        QMimeData data;
        data.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(offeredColour(data), c.colour) << c.text;
    }
    QMimeData none;
    // A dragged file that brings its address and no text of its own is no colour either.
    none.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.png"))});
    EXPECT_EQ(offeredColour(none), std::nullopt);
}

TEST(ValueColumnTest, ShowsOneValueOnItsThreeControlsAndToAssistiveTechnologies)
{
    ValueColumnWidget column(255, 307, ValueColumnWidget::Caption::Value, false);
    column.resize(54, 338);
    column.setValue(127);
    EXPECT_EQ(column.caption()->text(), QStringLiteral("127"));
    // The slider stands at the range less the value: 255 - 127 = 128.
    EXPECT_EQ(column.slider()->position(), 128);
    EXPECT_EQ(column.value(), 127);

    QSignalSpy changes(&column, &ValueColumnWidget::userChanged);
    // The slider moves from 128 to 127, which makes the value 128.
    QTest::keyClick(column.slider(), Qt::Key_Up); // the slider is inverted: up is more
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 128);
    EXPECT_EQ(column.caption()->text(), QStringLiteral("128"));

    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(column.slider());
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->valueInterface(), nullptr);
    // Assistive technologies are told the value, 128, and not the slider's own position, which is
    // 127 now.
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 128);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 255);
    EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("128"));
    // A value set this way counts as the user's: the slider goes to 255 - 200 = 55, and
    // userChanged is sent a second time.
    slider->valueInterface()->setCurrentValue(200);
    EXPECT_EQ(column.slider()->position(), 55);
    EXPECT_EQ(column.caption()->text(), QStringLiteral("200"));
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[1][0].toInt(), 200);
}

TEST(ImageTest, ReportsPressesOfEveryButtonAndReadsItsCanvas)
{
    CanvasImage image;
    image.resize(20, 10);
    image.clearPicture(QSize(20, 10));
    EXPECT_EQ(image.picture().format(), QImage::Format_RGB888);
    EXPECT_EQ(image.canvas().fillColour(), QColor(Qt::white));

    image.canvas().setFillColour(QColor(10, 20, 30));
    // Covers columns and rows 2 to 4, so 3, 3 is painted and 5, 5 is still white.
    image.canvas().fillRect(QRect(2, 2, 3, 3));
    EXPECT_EQ(image.canvas().pixel({3, 3}), QColor(10, 20, 30));
    EXPECT_EQ(image.canvas().pixel({5, 5}), QColor(Qt::white));
    // A point off the 20 x 10 picture may be asked for and reads as white, not as the fill colour
    // set above.
    EXPECT_EQ(image.canvas().pixel({-1, 40}), QColor(Qt::white));

    QSignalSpy presses(&image, &CanvasImage::pressed);
    QSignalSpy clicks(&image, &CanvasImage::clicked);
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(4, 6));
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(4, 6));
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(1, 2));
    // Both buttons report a press, but the right one makes no click, which leaves one click below.
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(presses[0][1].toPoint(), QPoint(4, 6));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(DialogsTest, FilterEntriesKeepTheirTextAndGainQtPatterns)
{
    // The parts between the bars are read in pairs, a text and its patterns. Each pair becomes one
    // Qt entry, with the patterns parted by spaces in a bracket of their own, even where the text
    // already shows one.
    EXPECT_EQ(nameFiltersOf(QStringLiteral("All (*.gif;*.png)|*.gif;*.png|GIF Image (*.gif)|*.gif")),
              (QStringList{QStringLiteral("All (*.gif;*.png) (*.gif *.png)"), QStringLiteral("GIF Image (*.gif) (*.gif)")}));
    // Without a filter there is no entry at all, not one empty entry.
    EXPECT_TRUE(nameFiltersOf(QString()).isEmpty());
}

} // namespace

namespace tintara {
namespace {

TEST(OpenFileDialogTest, ItsListScrollsAsInAnyQtProgram)
{
    // A folder of more files than the list shows at once.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int i = 0; i < 40; ++i) {
        // The numbers are padded to two digits, 00 to 39. The files stay empty, since just their
        // names are listed.
        QFile file(folder.filePath(QStringLiteral("picture-%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    OpenFileDialog dialog;
    dialog.setFilter(QStringLiteral("Portable Network Graphics (*.png)|*.png"));
    dialog.setFileName(folder.filePath(QStringLiteral("picture-00.png")));
    bool checked = false;
    // Queued before exec(), which blocks in an event loop of its own: the timer fires inside that
    // loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&checked] {
        auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fileDialog) {
            ADD_FAILURE() << "no modal file dialog";
            return;
        }
        // The view the dialog shows: its list, or its details.
        QAbstractItemView* list = nullptr;
        // These are the object names of the two views inside Qt's own file dialog; a platform's
        // native dialog has no such children.
        for (const char* name : {"listView", "treeView"}) {
            auto* view = fileDialog->findChild<QAbstractItemView*>(QLatin1String(name));
            if (view && view->isVisible())
                list = view;
        }
        if (!list) {
            ADD_FAILURE() << "the file dialog shows no list";
            // Closes the dialog before leaving, as exec() would otherwise keep waiting and the
            // test would hang.
            fileDialog->reject();
            return;
        }
        // The file system model reads the folder in the background, so the rows arrive a little
        // later. They are counted under the list's root, which is the folder shown.
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 40; }));
        QScrollBar* bar = list->verticalScrollBar();
        // The bar has nothing to scroll until the rows have been laid out.
        EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible() && bar->maximum() > 0; }));
        // The check of the handle expects it at the top, wherever the dialog has scrolled to.
        bar->setValue(bar->minimum());
        testing_support::expectHandleAtTheTopAndDragDown(*bar);
        // Looks at which file is now in the top left corner. An empty spot there gives row -1 and
        // fails as well.
        EXPECT_GT(list->indexAt(QPoint(4, 4)).row(), 0) << "the list did not move down";
        // Set near the end, so that an early return, or a timer that never ran, fails the check
        // after exec().
        checked = true;
        fileDialog->reject();
    });
    // False, because the dialog was rejected and no file was chosen.
    EXPECT_FALSE(dialog.exec(nullptr));
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace tintara
