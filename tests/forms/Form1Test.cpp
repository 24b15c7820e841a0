#include "Form1Fixture.h"

#include <QApplication>

#include <string>
#include <vector>

namespace tintara {
namespace {

using testing_support::Form1Test;

constexpr TColor StartPanel16 = 9412303;

struct SwatchStart {
    const char* name;
    TColor colour;
};

const SwatchStart Swatches[] = {
    {"Panel8", 12005866},  {"Panel18", 8231168},  {"Panel20", 5939200},  {"Panel22", 11913596},
    {"Panel24", 2313969},  {"Panel26", 3153380},  {"Panel28", 2445503},  {"Panel30", 2182030},
    {"Panel32", 2962601},  {"Panel34", 6784502},  {"Panel36", 2940927},  {"Panel38", 1938679},
    {"Panel40", 4103377},  {"Panel42", 12086529}, {"Panel44", 8405315},  {"Panel46", clBlack},
    {"Panel48", clWhite},  {"Panel50", clWhite},  {"Panel52", clWhite},  {"Panel54", clWhite},
    {"Panel56", clWhite},  {"Panel58", clWhite},
};

TEST_F(Form1Test, StartsWithTheDesignedWindowAndValues)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tintara"));
    EXPECT_EQ(form->size(), QSize(851, 481));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->ComponentCount(), 124);

    EXPECT_EQ(ColourOf("Panel15"), 0x7F7F7F);
    EXPECT_EQ(ColourOf("Panel16"), StartPanel16);
    for (const SwatchStart& swatch : Swatches)
        EXPECT_EQ(ColourOf(swatch.name), swatch.colour) << swatch.name;
    EXPECT_FALSE(Get<QLabel>("Label9")->isVisible());
    EXPECT_EQ(Caption("Label9"), QStringLiteral("TO ADD COLOUR"));
    EXPECT_EQ(StripColour(), clWhite);
    EXPECT_EQ(Get<TImage>("Image2")->Picture().pixelColor(5, 5), QColor(Qt::white));

    const QImage& picture = Get<TImage>("Image1")->Picture();
    EXPECT_EQ(picture.size(), QSize(351, 270));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);

    ExpectChannelColumns(127, 127, 127);
    EXPECT_EQ(Get<TScrollBar>("ScrollBar1")->Position(), 128);
    const char* shareLabels[] = {"Label4", "Label5", "Label6", "Label10"};
    const char* shareBars[] = {"ScrollBar4", "ScrollBar5", "ScrollBar6", "ScrollBar7"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Caption(shareLabels[i]), QStringLiteral("50"));
        EXPECT_EQ(Get<TScrollBar>(shareBars[i])->Position(), 50);
    }
    EXPECT_EQ(Get<TGauge>("Gauge7")->ForeColor(), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ColourOf("Panel6"), clWhite);
    EXPECT_EQ(FromQColor(Get<TGauge>("Gauge4")->ForeColor()), 4855019);
    EXPECT_EQ(Get<QPushButton>("Button1")->text(), QStringLiteral(" OPEN"));
    EXPECT_EQ(QApplication::focusWidget(), Get("Button1"));
}

TEST_F(Form1Test, TheChannelColumnsAreInStepFromTheStart)
{
    ClickArrow("ScrollBar1", true);
    EXPECT_EQ(Caption("Label1"), QStringLiteral("128"));
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(128, 127, 127));

    ClickArrow("ScrollBar2", false);
    EXPECT_EQ(Caption("Label2"), QStringLiteral("126"));
    EXPECT_EQ(Get<TScrollBar>("ScrollBar2")->Position(), 129);
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(128, 126, 127));
}

TEST_F(Form1Test, TheRedSliderAtTopAndBottom)
{
    auto* red = Get<TScrollBar>("ScrollBar1");
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Home);
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(255, 127, 127));
    EXPECT_EQ(Get<TGauge>("Gauge1")->Progress(), 255);
    QTest::keyClick(red, Qt::Key_End);
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(0, 127, 127));
    EXPECT_EQ(Caption("Label1"), QStringLiteral("0"));
    EXPECT_EQ(StripColour(), clWhite); // sliders leave the strip alone
}

TEST_F(Form1Test, OneStepUpOnTheFirstShare)
{
    ClickArrow("ScrollBar4", true);
    EXPECT_EQ(Caption("Label4"), QStringLiteral("51"));
    EXPECT_EQ(Get<TGauge>("Gauge4")->Progress(), 51);
    EXPECT_EQ(ColourOf("Panel16"), MakeColour(207, 156, 143));
}

TEST_F(Form1Test, TheLastShareAtZeroAndAllSharesAtZero)
{
    // Each share slider to its bottom, by key: the mixture of the others, then black.
    const char* bars[] = {"ScrollBar7", "ScrollBar4", "ScrollBar5", "ScrollBar6"};
    for (const char* name : bars) {
        auto* bar = Get<TScrollBar>(name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
    EXPECT_EQ(Caption("Label10"), QStringLiteral("0"));
    EXPECT_EQ(ColourOf("Panel16"), clBlack);
}

// Clicks on places and what they leave behind.
struct CarryCase {
    std::string name;
    std::vector<const char*> clicks;
    std::vector<std::pair<const char*, TColor>> colours; // panels afterwards
    bool carrying;
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

class Form1Carrying : public Form1Test, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(Form1Carrying, ClicksCarryColours)
{
    const CarryCase& c = GetParam();
    for (const char* place : c.clicks)
        Click(place);
    for (const auto& [panel, colour] : c.colours)
        EXPECT_EQ(ColourOf(panel), colour) << panel;
    EXPECT_EQ(Carrying(), c.carrying);
    EXPECT_EQ(form->Carrier().IsCarrying(), c.carrying);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Form1Carrying,
    ::testing::Values(
        CarryCase{"PickUpShowsTheLabel", {"Panel24"}, {{"Panel24", 2313969}}, true},
        CarryCase{"SwatchToSwatch", {"Panel24", "Panel48"}, {{"Panel24", 2313969}, {"Panel48", 2313969}}, false},
        CarryCase{"SameSwatchTwice", {"Panel24", "Panel24"}, {{"Panel24", 2313969}}, false},
        CarryCase{"MixedPanelWhileCarryingChangesNothing",
                  {"Panel24", "Panel16", "Panel50"}, {{"Panel50", 2313969}, {"Panel16", StartPanel16}}, false},
        CarryCase{"StripReplacesTheCarriedColour", {"Panel24", "Image2", "Panel52"}, {{"Panel52", clWhite}}, false},
        CarryCase{"StripBeforeAnyPickCarriesWhite", {"Image2", "Panel46"}, {{"Panel46", clWhite}}, false},
        CarryCase{"MixedColourToTheBigSwatch", {"Panel16", "Panel8"}, {{"Panel8", StartPanel16}}, false},
        CarryCase{"StructureColourToASwatch", {"Panel15", "Panel48"}, {{"Panel48", 0x7F7F7F}}, false},
        CarryCase{"PaintWhileEmptyChangesNothing", {"Panel10", "Panel14"},
                  {{"Panel10", 4855019}, {"Panel14", 16081490}, {"Panel16", StartPanel16}}, false},
        CarryCase{"BlackOnTheThirdPaintRemixes", {"Panel46", "Panel14"},
                  {{"Panel14", clBlack}, {"Panel16", MakeColour(186, 133, 82)}}, false},
        CarryCase{"APaintIsNoSource", {"Panel12", "Panel48"}, {{"Panel48", clWhite}}, true},
        CarryCase{"ClicksOnFramesAndGaugesDoNothing", {"Panel24", "Panel17", "Gauge1", "Panel3", "Label7"},
                  {{"Panel24", 2313969}}, true}),
    [](const ::testing::TestParamInfo<CarryCase>& info) { return info.param.name; });

TEST_F(Form1Test, ADropOnAPaintColoursItsBarAndRemixes)
{
    Click("Panel46");
    Click("Panel14");
    EXPECT_EQ(FromQColor(Get<TGauge>("Gauge6")->ForeColor()), clBlack);
    // The mixer goes on with the new paint.
    ClickArrow("ScrollBar6", false);
    EXPECT_EQ(Caption("Label6"), QStringLiteral("49"));
    EXPECT_NE(ColourOf("Panel16"), MakeColour(186, 133, 82));
}

TEST_F(Form1Test, ADropOnTheStructurePanelWritesTheColumns)
{
    Click("Panel42");
    Click("Panel15");
    EXPECT_EQ(ColourOf("Panel15"), 12086529);
    ExpectChannelColumns(1, 109, 184);
    EXPECT_FALSE(Carrying());
}

TEST_F(Form1Test, TheCarriedColourIsACopy)
{
    Click("Panel15");
    ClickArrow("ScrollBar1", true);
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(128, 127, 127));
    Click("Panel48");
    EXPECT_EQ(ColourOf("Panel48"), 0x7F7F7F);
}

TEST_F(Form1Test, TheColour300IsCarriedLikeAnyOther)
{
    AnswerColourDialog(QColor(44, 1, 0));
    Click("Button2");
    ASSERT_EQ(StripColour(), 300);
    Click("Image2");
    EXPECT_TRUE(Carrying());
    Click("Panel48");
    EXPECT_EQ(ColourOf("Panel48"), 300);
    EXPECT_FALSE(Carrying());
}

TEST_F(Form1Test, PaletteOpensOnTheStripColourAndSetsTheStructure)
{
    QColor openedOn;
    AnswerColourDialog(QColor(255, 0, 128), &openedOn);
    Click("Button2");
    EXPECT_EQ(openedOn, QColor(Qt::white));
    ExpectChannelColumns(255, 0, 128);
    EXPECT_EQ(StripColour(), MakeColour(255, 0, 128));
    EXPECT_EQ(Get<TImage>("Image2")->Picture().pixelColor(350, 39), QColor(255, 0, 128));
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(255, 0, 128));
    EXPECT_FALSE(Carrying());

    AnswerColourDialog(std::nullopt, &openedOn);
    Click("Button2");
    EXPECT_EQ(openedOn, QColor(255, 0, 128));
    ExpectChannelColumns(255, 0, 128);
    EXPECT_EQ(StripColour(), MakeColour(255, 0, 128));
}

TEST_F(Form1Test, APressOnThePicturePicksItsPixel)
{
    auto* image = Get<TImage>("Image1");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPoint at = button == Qt::LeftButton ? QPoint(60, 130) : QPoint(200, 40 + static_cast<int>(button));
        const TColor expected = FromQColor(image->Picture().pixelColor(at));
        QTest::mousePress(image, button, {}, at);
        QTest::mouseRelease(image, button, {}, at);
        EXPECT_EQ(StripColour(), expected);
        EXPECT_EQ(ColourOf("Panel15"), expected);
        ExpectChannelColumns(RedOf(expected), GreenOf(expected), BlueOf(expected));
    }
    EXPECT_FALSE(Carrying());
}

TEST_F(Form1Test, ASliderAfterAPickChangesOnlyTheStructure)
{
    auto* image = Get<TImage>("Image1");
    image->Canvas().SetBrushColor(QColor(10, 20, 30));
    image->Canvas().FillRect(QRect(0, 0, 351, 270));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));

    auto* green = Get<TScrollBar>("ScrollBar2");
    green->setFocus();
    while (green->Position() > 55)
        QTest::keyClick(green, Qt::Key_Up);
    EXPECT_EQ(ColourOf("Panel15"), MakeColour(10, 200, 30));
    EXPECT_EQ(StripColour(), MakeColour(10, 20, 30));

    QColor openedOn;
    AnswerColourDialog(std::nullopt, &openedOn);
    Click("Button2");
    EXPECT_EQ(openedOn, QColor(10, 20, 30));
}

TEST_F(Form1Test, TabVisitsButtonsAndSlidersInDesignOrder)
{
    const std::vector<QString> expected = {"Button1", "Button2", "Button3", "ScrollBar1", "ScrollBar2",
                                           "ScrollBar3", "ScrollBar4", "ScrollBar5", "ScrollBar6", "Button4",
                                           "ScrollBar7", "Button5", "Button1"};
    Get("Button1")->setFocus();
    std::vector<QString> visited = {QApplication::focusWidget()->objectName()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
}

} // namespace
} // namespace tintara
