// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace tintara {
namespace {

using testing_support::MainWindowTest;

// The mixture of the four paints at their starting share of 50 each. Red is (235 + 255 + 82 + 255)
// / 4 = 206.75, so 207. Green is 158 although the plain mean is 628 / 4 = 157, so this value
// cannot be replaced by one rounded average of the paints.
constexpr Colour StartPanel16 = makeColour(0xCF, 0x9E, 0x8F);
constexpr Colour Swatch5 = makeColour(0xF1, 0x4E, 0x23);
constexpr Colour Swatch14 = makeColour(0x01, 0x6D, 0xB8);
constexpr Colour Paint1 = makeColour(0xEB, 0x14, 0x4A);
constexpr Colour Paint3 = makeColour(0x52, 0x62, 0xF5);

// Every accessible object under one, depth first.
void CollectAccessible(QAccessibleInterface* object, std::vector<QAccessibleInterface*>& into)
{
    // Adds each child before its own children and leaves out the object passed in. A null child is
    // skipped, as neither the list nor the recursion could use it. The interfaces belong to Qt's
    // accessibility layer, so callers must not delete the collected pointers.
    for (int i = 0; i < object->childCount(); ++i) {
        if (QAccessibleInterface* child = object->child(i)) {
            into.push_back(child);
            CollectAccessible(child, into);
        }
    }
}

// Pins the state a new window has before any input. Other tests here build on these numbers:
// channels at 127, shares at 50, a white strip and nothing carried.
TEST_F(MainWindowTest, StartsWithTheDesignedWindowAndValues)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tintara"));
    EXPECT_EQ(form->size(), QSize(851, 481));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_FALSE(Get<QLabel>("Label9")->isVisible());
    EXPECT_EQ(Caption("Label9"), QStringLiteral("TO ADD COLOUR"));
    EXPECT_EQ(StripColour(), colours::white);
    // StripColour() reads the canvas's fill colour, not what is painted. This pixel shows that the
    // fill also reached the strip's picture.
    EXPECT_EQ(Get<CanvasImage>("Image2")->picture().pixelColor(5, 5), QColor(Qt::white));

    const QImage& picture = Get<CanvasImage>("Image1")->picture();
    EXPECT_EQ(picture.size(), QSize(351, 270));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);

    ExpectChannelColumns(127, 127, 127);
    // The channel sliders run downwards: position = 255 - value, so 127 stands at 128.
    EXPECT_EQ(Get<UserScrollBar>("ScrollBar1")->position(), 128);
    const char* shareLabels[] = {"Label4", "Label5", "Label6", "Label10"};
    const char* shareBars[] = {"ScrollBar4", "ScrollBar5", "ScrollBar6", "ScrollBar7"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Caption(shareLabels[i]), QStringLiteral("50"));
        EXPECT_EQ(Get<UserScrollBar>(shareBars[i])->position(), 50);
    }
    // This gauge's bar takes the palette's button colour, not a paint's. It is compared with the
    // live palette because that colour depends on the platform and style.
    EXPECT_EQ(Get<BarGauge>("Gauge7")->barColour(), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(fromQColor(Get<BarGauge>("Gauge4")->barColour()), Paint1);
    EXPECT_EQ(Get<QPushButton>("Button1")->text(), QStringLiteral(" OPEN"));
    EXPECT_EQ(QApplication::focusWidget(), Get("Button1"));
}

// Ties three things together for each place: its accessible name, the rectangle it reports and the
// pixel the window draws there. The colours are QRgb with red in the high byte, unlike Colour,
// which keeps red in the low byte.
TEST_F(MainWindowTest, EveryPlaceShowsItsColourUnderTheNameAScreenReaderSays)
{
    // What the window shows, found through what assistive technologies are told.
    const std::pair<const char*, QRgb> places[] = {
        {"Big swatch", 0xEA31B7}, {"Swatch 2", 0x00997D},  {"Swatch 3", 0x00A05A},  {"Swatch 4", 0x7CC9B5},
        {"Swatch 5", 0xF14E23},   {"Swatch 6", 0xE41D30},  {"Swatch 7", 0xBF5025},  {"Swatch 8", 0x8E4B21},
        {"Swatch 9", 0xA9342D},   {"Swatch 10", 0xF68567}, {"Swatch 11", 0xFFDF2C}, {"Swatch 12", 0xF7941D},
        {"Swatch 13", 0xD19C3E},  {"Swatch 14", 0x016DB8}, {"Swatch 15", 0x434180}, {"Swatch 16", 0x000000},
        {"Swatch 17", 0xFFFFFF},  {"Swatch 18", 0xFFFFFF}, {"Swatch 19", 0xFFFFFF}, {"Swatch 20", 0xFFFFFF},
        {"Swatch 21", 0xFFFFFF},  {"Swatch 22", 0xFFFFFF}, {"Structure colour", 0x7F7F7F},
        {"Mixed colour", 0xCF9E8F}, {"Paint 1", 0xEB144A}, {"Paint 2", 0xFFFF00},  {"Paint 3", 0x5262F5},
        {"Paint 4", 0xFFFFFF},    {"Picked colour", 0xFFFFFF},
    };
    // These have no single colour to compare, so only their names are checked.
    const char* controls[] = {"Open picture", "Palette", "Save picked colour", "Help", "Save big swatch colour",
                              "Picture", "Red", "Green", "Blue", "Share of paint 1", "Share of paint 2",
                              "Share of paint 3", "Share of paint 4"};

    // One grab serves all the places, so they are all compared in the same state of the window.
    const QImage shown = form->grab().toImage();
    std::vector<QAccessibleInterface*> objects;
    CollectAccessible(QAccessible::queryAccessibleInterface(form.get()), objects);
    // The objects called so; a column and its slider share a name.
    const auto named = [&objects](const char* name) {
        std::vector<QAccessibleInterface*> found;
        std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
                     [name](QAccessibleInterface* object) { return object->text(QAccessible::Name) == QLatin1String(name); });
        return found;
    };
    for (const auto& [name, colour] : places) {
        SCOPED_TRACE(name);
        const std::vector<QAccessibleInterface*> found = named(name);
        // The name must be unique, or the rectangle below could belong to another object.
        ASSERT_EQ(found.size(), 1u);
        QAccessibleInterface* place = found.front();
        ASSERT_NE(place, nullptr);
        // Accessible rectangles are in screen coordinates, while the grabbed image starts at the
        // window's corner, so the position is mapped and the size kept.
        const QRect inWindow(form->mapFromGlobal(place->rect().topLeft()), place->rect().size());
        // Stops before a pixel outside the image is read.
        ASSERT_TRUE(form->rect().contains(inWindow)) << inWindow.x() << ", " << inWindow.y();
        EXPECT_EQ(shown.pixelColor(inWindow.center()), QColor::fromRgb(colour))
            << shown.pixelColor(inWindow.center()).name().toStdString();
    }
    // At least one match is enough here, since a slider may share its name with its column.
    for (const char* name : controls)
        EXPECT_FALSE(named(name).empty()) << name;
}

TEST_F(MainWindowTest, TheWindowHasItsIcon)
{
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // A drawing, not an empty or one-coloured square.
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Fully transparent pixels are left out, as their colour is never seen. At least three
    // different values must remain.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2);
}

// Label, slider and structure colour must agree from the very first step. A column that only
// caught up after its first change would jump here.
TEST_F(MainWindowTest, TheChannelColumnsAreInStepFromTheStart)
{
    // The up arrow lowers the position from 128 to 127, and 255 - 127 = 128 is the new red. The
    // down arrow further on takes green the other way, to position 129 and value 126.
    ClickArrow("ScrollBar1", true);
    EXPECT_EQ(Caption("Label1"), QStringLiteral("128"));
    EXPECT_EQ(ColourOf("Panel15"), makeColour(128, 127, 127));

    ClickArrow("ScrollBar2", false);
    EXPECT_EQ(Caption("Label2"), QStringLiteral("126"));
    EXPECT_EQ(Get<UserScrollBar>("ScrollBar2")->position(), 129);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(128, 126, 127));
}

TEST_F(MainWindowTest, TheRedSliderAtTopAndBottom)
{
    auto* red = Get<UserScrollBar>("ScrollBar1");
    red->setFocus();
    // Home goes to position 0, the top, which is the full value 255. End goes to position 255,
    // which is the value 0.
    QTest::keyClick(red, Qt::Key_Home);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(255, 127, 127));
    EXPECT_EQ(Get<BarGauge>("Gauge1")->value(), 255);
    QTest::keyClick(red, Qt::Key_End);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(0, 127, 127));
    EXPECT_EQ(Caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(StripColour(), colours::white); // sliders leave the strip alone
}

TEST_F(MainWindowTest, OneStepUpOnTheFirstShare)
{
    ClickArrow("ScrollBar4", true);
    EXPECT_EQ(Caption("Label4"), QStringLiteral("51"));
    EXPECT_EQ(Get<BarGauge>("Gauge4")->value(), 51);
    // The shares are now 51, 50, 50 and 50, in all 201. Green is (20 * 51 + 255 * 50 + 98 * 50 +
    // 255 * 50) / 201 = 156.3, so 156. Red and blue move by too little to change after rounding.
    EXPECT_EQ(ColourOf("Panel16"), makeColour(207, 156, 143));
}

TEST_F(MainWindowTest, TheLastShareAtZeroAndAllSharesAtZero)
{
    // Each share slider to its bottom, by key: the mixture of the others, then black.
    const char* bars[] = {"ScrollBar7", "ScrollBar4", "ScrollBar5", "ScrollBar6"};
    // Only the end state is checked. With every share at zero there is no total to divide by, and
    // the mixture has to be black.
    for (const char* name : bars) {
        auto* bar = Get<UserScrollBar>(name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
    EXPECT_EQ(Caption("Label10"), QStringLiteral("0"));
    EXPECT_EQ(ColourOf("Panel16"), colours::black);
}

// Clicks on places and what they leave behind.
struct CarryCase {
    // Also becomes the test's name through the generator at the end of the table, so it must be
    // unique and hold only letters and digits.
    std::string name;
    // Object names, clicked in this order at the centre of each widget.
    std::vector<const char*> clicks;
    std::vector<std::pair<const char*, Colour>> colours; // panels afterwards
    // Whether a colour is still carried after the last click.
    bool carrying;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CarryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

// Each case runs in its own fixture object, so SetUp() gives it a new window and no colour is
// carried over from the case before.
class MainWindowCarrying : public MainWindowTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(MainWindowCarrying, ClicksCarryColours)
{
    const CarryCase& c = GetParam();
    for (const char* place : c.clicks)
        Click(place);
    for (const auto& [panel, colour] : c.colours)
        EXPECT_EQ(ColourOf(panel), colour) << panel;
    // The label the user sees and the model's own state are checked separately, so that one cannot
    // drift from the other unnoticed.
    EXPECT_EQ(Carrying(), c.carrying);
    EXPECT_EQ(form->model().carrier().isCarrying(), c.carrying);
}

// A first click on a source picks its colour up and a click on a target drops it. In
// "APaintIsNoSource" the click on Panel12 does nothing, so the click on Panel48 is the pick-up and
// the case ends carrying. In "BlackOnTheThirdPaintRemixes" the other three paints average (248,
// 177, 110) and hold 150 of 200 parts: 248 * 0.75 = 186, 177 * 0.75 = 132.75, so 133, and blue
// comes to 82. The grey 0x7F7F7F reads the same in either byte order.
INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowCarrying,
    ::testing::Values(
        CarryCase{"PickUpShowsTheLabel", {"Panel24"}, {{"Panel24", Swatch5}}, true},
        CarryCase{"SwatchToSwatch", {"Panel24", "Panel48"}, {{"Panel24", Swatch5}, {"Panel48", Swatch5}}, false},
        CarryCase{"SameSwatchTwice", {"Panel24", "Panel24"}, {{"Panel24", Swatch5}}, false},
        CarryCase{"MixedPanelWhileCarryingChangesNothing",
                  {"Panel24", "Panel16", "Panel50"}, {{"Panel50", Swatch5}, {"Panel16", StartPanel16}}, false},
        CarryCase{"StripReplacesTheCarriedColour", {"Panel24", "Image2", "Panel52"}, {{"Panel52", colours::white}}, false},
        CarryCase{"StripBeforeAnyPickCarriesWhite", {"Image2", "Panel46"}, {{"Panel46", colours::white}}, false},
        CarryCase{"MixedColourToTheBigSwatch", {"Panel16", "Panel8"}, {{"Panel8", StartPanel16}}, false},
        CarryCase{"StructureColourToASwatch", {"Panel15", "Panel48"}, {{"Panel48", 0x7F7F7F}}, false},
        CarryCase{"PaintWhileEmptyChangesNothing", {"Panel10", "Panel14"},
                  {{"Panel10", Paint1}, {"Panel14", Paint3}, {"Panel16", StartPanel16}}, false},
        CarryCase{"BlackOnTheThirdPaintRemixes", {"Panel46", "Panel14"},
                  {{"Panel14", colours::black}, {"Panel16", makeColour(186, 133, 82)}}, false},
        CarryCase{"APaintIsNoSource", {"Panel12", "Panel48"}, {{"Panel48", colours::white}}, true},
        CarryCase{"ClicksOnFramesAndGaugesDoNothing", {"Panel24", "Panel17", "Gauge1", "Panel3", "Label7"},
                  {{"Panel24", Swatch5}}, true}),
    [](const ::testing::TestParamInfo<CarryCase>& info) { return info.param.name; });

TEST_F(MainWindowTest, ADropOnAPaintColoursItsBarAndRemixes)
{
    Click("Panel46");
    Click("Panel14");
    // The gauge beside a paint has to follow the paint's new colour, not only the panel.
    EXPECT_EQ(fromQColor(Get<BarGauge>("Gauge6")->barColour()), colours::black);
    // The mixer goes on with the new paint: the rest (248, 177, 110) of 150
    // against black at 49, Q = 199 / 49.
    ClickArrow("ScrollBar6", false);
    EXPECT_EQ(Caption("Label6"), QStringLiteral("49"));
    // Black adds nothing, so each channel is the rest times 150 / 199: 248 gives 186.9, 177 gives
    // 133.4 and 110 gives 82.9.
    EXPECT_EQ(ColourOf("Panel16"), makeColour(187, 133, 83));
}

TEST_F(MainWindowTest, ADropOnTheStructurePanelWritesTheColumns)
{
    Click("Panel42");
    Click("Panel15");
    EXPECT_EQ(ColourOf("Panel15"), Swatch14);
    // Swatch14 is 0x01, 0x6D, 0xB8, which is 1, 109, 184. The drop must move labels, sliders and
    // gauges as well as colour the panel.
    ExpectChannelColumns(1, 109, 184);
    EXPECT_FALSE(Carrying());
}

TEST_F(MainWindowTest, TheCarriedColourIsACopy)
{
    Click("Panel15");
    // Changes the source between pick-up and drop. Were the panel read only at the drop, Panel48
    // would get red 128 instead of 127.
    ClickArrow("ScrollBar1", true);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(128, 127, 127));
    Click("Panel48");
    EXPECT_EQ(ColourOf("Panel48"), 0x7F7F7F);
}

TEST_F(MainWindowTest, TheColour300IsCarriedLikeAnyOther)
{
    AnswerColourDialog(QColor(44, 1, 0));
    Click("Button2");
    // Colour keeps red in the low byte and green in the next: 44 + 1 * 256 = 300.
    ASSERT_EQ(StripColour(), 300);
    Click("Image2");
    EXPECT_TRUE(Carrying());
    Click("Panel48");
    EXPECT_EQ(ColourOf("Panel48"), 300);
    EXPECT_FALSE(Carrying());
}

TEST_F(MainWindowTest, PaletteOpensOnTheStripColourAndSetsTheStructure)
{
    QColor openedOn;
    // The answerer keeps the raw pointer, so openedOn must live as long as the dialog can still be
    // opened. It is written before the answer is set, and so holds the colour the dialog was
    // opened with.
    AnswerColourDialog(QColor(255, 0, 128), &openedOn);
    Click("Button2");
    EXPECT_EQ(openedOn, QColor(Qt::white));
    ExpectChannelColumns(255, 0, 128);
    EXPECT_EQ(StripColour(), makeColour(255, 0, 128));
    // A pixel far from the strip's top left corner, to show that the fill covers more than its
    // beginning.
    EXPECT_EQ(Get<CanvasImage>("Image2")->picture().pixelColor(350, 39), QColor(255, 0, 128));
    EXPECT_EQ(ColourOf("Panel15"), makeColour(255, 0, 128));
    EXPECT_FALSE(Carrying());

    // No answer stands for Cancel. The dialog must open on the strip's new colour, and then
    // neither the columns nor the strip may change.
    AnswerColourDialog(std::nullopt, &openedOn);
    Click("Button2");
    EXPECT_EQ(openedOn, QColor(255, 0, 128));
    ExpectChannelColumns(255, 0, 128);
    EXPECT_EQ(StripColour(), makeColour(255, 0, 128));
}

TEST_F(MainWindowTest, APressOnThePicturePicksItsPixel)
{
    auto* image = Get<CanvasImage>("Image1");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // The button's enum value moves the point: right is 2 and gives (200, 42), middle is 4 and
        // gives (200, 44). Each button presses on a pixel of its own.
        const QPoint at = button == Qt::LeftButton ? QPoint(60, 130) : QPoint(200, 40 + static_cast<int>(button));
        // Read before the press. The same point serves as a pixel of the picture and as a position
        // in the widget, so this relies on the picture being shown at its own size from the
        // widget's corner.
        const Colour expected = fromQColor(image->picture().pixelColor(at));
        QTest::mousePress(image, button, {}, at);
        QTest::mouseRelease(image, button, {}, at);
        EXPECT_EQ(StripColour(), expected);
        EXPECT_EQ(ColourOf("Panel15"), expected);
        ExpectChannelColumns(redOf(expected), greenOf(expected), blueOf(expected));
    }
    // A pick sets the strip and the structure but does not start carrying.
    EXPECT_FALSE(Carrying());
}

TEST_F(MainWindowTest, ASliderAfterAPickChangesOnlyTheStructure)
{
    auto* image = Get<CanvasImage>("Image1");
    // Paints the whole picture in one known colour, so that the pick at (5, 5) has a certain
    // result.
    image->canvas().setFillColour(QColor(10, 20, 30));
    image->canvas().fillRect(QRect(0, 0, 351, 270));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));

    auto* green = Get<UserScrollBar>("ScrollBar2");
    green->setFocus();
    // Green starts at 255 - 20 = 235, and 180 single steps take it to position 55, which is the
    // value 200.
    while (green->position() > 55)
        QTest::keyClick(green, Qt::Key_Up);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(10, 200, 30));
    EXPECT_EQ(StripColour(), makeColour(10, 20, 30));

    QColor openedOn;
    AnswerColourDialog(std::nullopt, &openedOn);
    Click("Button2");
    // The dialog opens on the strip, which still holds the picked colour, and not on the structure
    // the slider has changed.
    EXPECT_EQ(openedOn, QColor(10, 20, 30));
}

TEST_F(MainWindowTest, TheKeyboardCarriesAColourFromASwatchToAPaintAndOpensMenus)
{
    // Taken before the focus moves to the swatches, as the picture to compare the focus frame
    // against.
    const QImage before = form->grab().toImage();
    // Tab from the last button reaches the row of swatches; Right moves along it.
    Get("Button5")->setFocus();
    // The limit of 40 turns a swatch that Tab cannot reach into a failed check below instead of an
    // endless loop.
    for (int i = 0; i < 40 && QApplication::focusWidget() != Get("Panel8"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Get("Panel8"));
    // Only the focused place shows it: a frame inside the big swatch.
    const QImage focused = form->grab().toImage();
    // geometry() is relative to the swatch's parent but is used on an image of the window, so the
    // parent has to start at the window's corner.
    const QRect swatch = Get("Panel8")->geometry();
    for (int y = 0; y < before.height(); y += 3)
        for (int x = 0; x < before.width(); x += 3)
            if (!swatch.contains(x, y)) {
                // Every third row and column is compared, which keeps the check quick. It stops at
                // the first difference, as one stray frame would otherwise report many.
                ASSERT_EQ(focused.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            }
    EXPECT_NE(focused.copy(swatch), before.copy(swatch));
    // The frame keeps to the edge: the colour itself shows exactly.
    EXPECT_EQ(focused.copy(swatch.adjusted(2, 2, -2, -2)), before.copy(swatch.adjusted(2, 2, -2, -2)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), Get("Panel18"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // picks up swatch 2
    EXPECT_TRUE(form->model().carrier().isCarrying());
    // On to the paints, the second of them, and drop with Enter.
    for (int i = 0; i < 40 && QApplication::focusWidget() != Get("Panel10"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Get("Panel10"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The name is taken from where the focus landed, so the test does not fix which panel follows
    // Panel10.
    const QString secondPaint = QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form->model().carrier().isCarrying());
    EXPECT_EQ(ColourOf(secondPaint.toLatin1().constData()), makeColour(0, 153, 125));
    // Tab comes back to the row at the swatch focused last.
    std::vector<QString> stops;
    // The row of swatches is a single Tab stop that remembers its last focused member. Panel18
    // should therefore turn up and Panel8 should not, so when all is well the loop runs its full
    // 40 steps.
    for (int i = 0; i < 40 && QApplication::focusWidget() != Get("Panel8"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_NE(std::find(stops.begin(), stops.end(), QStringLiteral("Panel18")), stops.end());
    EXPECT_EQ(std::find(stops.begin(), stops.end(), QStringLiteral("Panel8")), stops.end());
    Get("Panel18")->setFocus(Qt::TabFocusReason);

    // Shift+F10 and the Menu key open the focused place's colour menu.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        QStringList entries;
        // Queued before the key is sent, because an open menu may run its own event loop and hold
        // up the lines after the key press. The timer fires inside that loop, reads the entries
        // and closes the menu so that the test can go on.
        QTimer::singleShot(0, [&entries] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                entries = Entries(*menu);
                menu->close();
            }
        });
        // Closing the menu of the round before may have left the window inactive, and keys need an
        // active window with the focus on the swatch.
        form->activateWindow();
        Get("Panel18")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Get("Panel18"), key, modifiers);
        // The entries stay empty if no menu was open when the timer fired, so waiting for them
        // also proves that the key opened one.
        ASSERT_TRUE(QTest::qWaitFor([&entries] { return !entries.isEmpty(); }, 5000)) << key;
        EXPECT_EQ(entries.first(), QStringLiteral("Copy #00997D"));
    }
}

TEST_F(MainWindowTest, AScreenReaderCanPressAColourPlaceAndOpenItsMenu)
{
    QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(Get("Panel18"));
    ASSERT_NE(swatch, nullptr);
    QAccessibleActionInterface* actions = swatch->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // Pressing through the accessibility interface must do what a click does: with nothing
    // carried, it picks the swatch's colour up.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->model().carrier().isCarrying());

    QStringList entries;
    // The timer has to be set before the menu is asked for, since doAction() may not return until
    // the menu is closed.
    QTimer::singleShot(0, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            entries = Entries(*menu);
            menu->close();
        }
    });
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(QTest::qWaitFor([&entries] { return !entries.isEmpty(); }, 5000));
    EXPECT_EQ(entries.first(), QStringLiteral("Copy #00997D"));
}

TEST_F(MainWindowTest, PageUpAndDownMoveASliderByTen)
{
    QWidget* red = Get("ScrollBar1");
    red->setFocus();
    // Read from the model, where up means more, although the slider's position falls. From 127 the
    // steps go to 137, then by two pages down to 117, and by one arrow up to 118.
    const int start = form->model().state().channels[0];
    QTest::keyClick(red, Qt::Key_PageUp);
    EXPECT_EQ(form->model().state().channels[0], start + 10);
    QTest::keyClick(red, Qt::Key_PageDown);
    QTest::keyClick(red, Qt::Key_PageDown);
    EXPECT_EQ(form->model().state().channels[0], start - 10);
    QTest::keyClick(red, Qt::Key_Up); // the arrows still move by one
    EXPECT_EQ(form->model().state().channels[0], start - 9);
}

TEST_F(MainWindowTest, TabVisitsButtonsAndSlidersInDesignOrderAndEveryColourGroupOnce)
{
    // One whole round of Tab from OPEN.
    Get("Button1")->setFocus();
    // The starting button is entered by hand, because the loop stops on coming back to it without
    // adding it again.
    std::vector<QString> visited = {QApplication::focusWidget()->objectName()};
    // The limit ends the round even if Tab never returns to OPEN. The lists compared below would
    // then hold repeated names and fail.
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == Get("Button1"))
            break;
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    // The sliders and buttons in the designed order among themselves.
    std::vector<QString> controls;
    // copy_if keeps the order of the visits, so this compares the sequence and not only which
    // controls were reached.
    std::copy_if(visited.begin(), visited.end(), std::back_inserter(controls),
                 [](const QString& name) { return name.startsWith("Button") || name.startsWith("ScrollBar"); });
    EXPECT_EQ(controls, (std::vector<QString>{"Button1", "Button2", "Button3", "ScrollBar1", "ScrollBar2", "ScrollBar3",
                                              "ScrollBar4", "ScrollBar5", "ScrollBar6", "Button4", "ScrollBar7",
                                              "Button5"}));
    // Each colour group once: the strip, the structure and mixed colours, the swatches' row at its first, the paints at the first.
    std::vector<QString> places;
    std::copy_if(visited.begin(), visited.end(), std::back_inserter(places),
                 [](const QString& name) { return !name.startsWith("Button") && !name.startsWith("ScrollBar"); });
    // Sorted because only which places are visited, and how often, is checked here, not where they
    // come in the round. A group visited twice would add an entry. The order is by text, which
    // puts Panel8 after Panel16.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<QString>{"Image2", "Panel10", "Panel15", "Panel16", "Panel8"}))
        << visited.size();
}

} // namespace
} // namespace tintara

namespace tintara {
namespace {

// The relative luminance and contrast ratio of WCAG 2.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB transfer curve, since the weights below apply to linear light. The result
    // runs from 0 for black to 1 for white.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top whichever argument it is, so the order does not matter. The
    // result runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark colour scheme as desktops set it (Breeze Dark's colours).
QPalette DarkScheme()
{
    QPalette dark;
    const QColor window(0x20, 0x23, 0x26), view(0x14, 0x16, 0x18), button(0x29, 0x2c, 0x30), text(0xfc, 0xfc, 0xfc);
    // Widgets look colours up by group, so all three are set. An inactive window or a disabled
    // button would otherwise keep colours that are not part of the dark scheme.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, view);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, button);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, QColor(0x40, 0x44, 0x48));
        dark.setColor(group, QPalette::Mid, QColor(0x30, 0x33, 0x36));
        dark.setColor(group, QPalette::Dark, QColor(0x10, 0x11, 0x12));
    }
    return dark;
}

// Builds its own window instead of using the fixture, because the palette has to be in place
// before the window is made. The light pass must come first, as its image is what the dark one is
// compared with.
TEST(WindowColours, TheDesignsColoursHoldInALightAndADarkSchemeAndEveryTextIsReadable)
{
    const QPalette before = QApplication::palette();
    QImage light;
    for (const bool darkScheme : {false, true}) {
        SCOPED_TRACE(darkScheme ? "dark" : "light");
        if (darkScheme)
            QApplication::setPalette(DarkScheme());
        {
            // The inner block destroys the window before the palette is put back, so each window
            // lives under a single scheme.
            MainWindow form;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            // Every caption stands on the window's white, every button's text on its face.
            for (const QLabel* label : form.findChildren<QLabel*>()) {
                // A hidden or empty label shows no text. Label9, for one, is hidden until a colour
                // is carried.
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                // A label that fills its own background is read against that fill; the others let
                // the window's colour show through.
                const QColor ground = label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                                                  : form.palette().color(QPalette::Window);
                // 4.5 is the WCAG 2 minimum contrast for normal text at level AA.
                EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), ground), 4.5)
                    << label->objectName().toStdString() << " " << label->palette().color(QPalette::WindowText).name().toStdString() << " on " << ground.name().toStdString() << " fill " << label->autoFillBackground();
            }
            for (const QPushButton* button : form.findChildren<QPushButton*>())
                EXPECT_GE(Contrast(button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button)),
                          4.5)
                    << button->objectName().toStdString();
            const QImage shown = form.grab().toImage();
            // The whole image has to match pixel for pixel, so any part that takes a colour from
            // the desktop's scheme shows up here.
            if (darkScheme)
                EXPECT_EQ(shown, light) << "the window looks as in the light scheme";
            else
                light = shown;
        }
        // The palette belongs to the whole application, so it is put back for the tests that run
        // later in the same process.
        QApplication::setPalette(before);
    }
}

} // namespace
} // namespace tintara
