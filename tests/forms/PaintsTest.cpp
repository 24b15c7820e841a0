// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The paints as a painter sets them in the window: described from a swatch
// card, renamed, carried from the measured paints of the book, and premixed.
#include "MainWindowFixture.h"

#include "BookEntries.h"
#include "ColourBookWindow.h"
#include "ColourDifference.h"
#include "ColourText.h"
#include "PaintDescription.h"
#include "PigmentFit.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tintara {
namespace {

constexpr Colour Cornflower = makeColour(82, 98, 245);

class PaintsTest : public testing_support::MainWindowTest {
protected:
    const Paint& PaintState(int slot) const { return form->model().state().paints[std::size_t(slot - 1)]; }
    template <typename Dialog>
    Dialog* Opened(const char* name) const
    {
        Dialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = form->findChild<Dialog*>(name)) && dialog->isVisible(); }));
        return dialog;
    }
    void Type(QLineEdit* field, const QString& text) const
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

// The example card of an ultramarine: typed, the white taken from a pick,
// the fit shown before the paint is set, the whole one step.
TEST_F(PaintsTest, APaintIsDescribedFromItsSwatchCardInOneStep)
{
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    const Colour before = ColourOf("Panel16");
    // The card's white, picked as from a photo of the card.
    const Colour cardWhite = makeColour(0xEF, 0xF0, 0xEC);
    AnswerColourDialog(toQColor(cardWhite));
    Click("Button2");

    WithMenuOf("Panel14", [](QMenu* menu) { Choose(menu, QStringLiteral("Describe paint\u2026")); });
    auto* dialog = Opened<PaintDescription>("paintDescription");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->field(PaintDescription::Masstone)->text(), QStringLiteral("#5262F5")) << "starts from the paint";
    Type(dialog->field(PaintDescription::Masstone), QStringLiteral("#2E1D85"));
    Type(dialog->field(PaintDescription::Tint), QStringLiteral("rgb(107, 143, 215)"));
    dialog->paintParts()->setValue(10.7);
    dialog->whiteParts()->setValue(89.3);
    // The white's field beside its "Picked colour" button.
    QList<QPushButton*> pickedButtons;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Picked colour"))
            pickedButtons << button;
    ASSERT_EQ(pickedButtons.size(), 3);
    QTest::mouseClick(pickedButtons[PaintDescription::White], Qt::LeftButton);
    EXPECT_EQ(dialog->field(PaintDescription::White)->text(), QStringLiteral("#EFF0EC"));

    // The fit is shown before anything changes: the card's tint comes back.
    const SwatchCard card{makeColour(107, 143, 215), 10.7, 89.3, cardWhite};
    const Colour fitted = tintOf(describedPigment(makeColour(0x2E, 0x1D, 0x85), card), card);
    EXPECT_LT(ciede2000(labFromColour(fitted), labFromColour(card.tint)), 1);
    EXPECT_TRUE(dialog->fit()->text().startsWith(QString::fromStdString(hexText(fitted)))) << dialog->fit()->text().toStdString();
    EXPECT_EQ(ColourOf("Panel16"), before);

    // A colour that is no colour: nothing is set, the reason is shown.
    Type(dialog->field(PaintDescription::Tint), QStringLiteral("sky"));
    QTest::keyClick(dialog->field(PaintDescription::Tint), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->fit()->text().contains(QStringLiteral("#RRGGBB")));
    Type(dialog->field(PaintDescription::Tint), QStringLiteral("#6B8FD7"));
    Type(dialog->name(), QStringLiteral("Ultramarine"));
    QTest::keyClick(dialog->name(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->findChild<PaintDescription*>("paintDescription"); }));

    EXPECT_EQ(ColourOf("Panel14"), makeColour(0x2E, 0x1D, 0x85));
    ASSERT_TRUE(PaintState(3).pigment && PaintState(3).pigment->card);
    EXPECT_EQ(*PaintState(3).pigment->card, card);
    EXPECT_EQ(PaintState(3).name, "Ultramarine");
    EXPECT_TRUE(Get<QWidget>("Panel14")->toolTip().contains(QStringLiteral("swatch card")));
    EXPECT_NE(ColourOf("Panel16"), before);
    EXPECT_EQ(ColourOf("Panel16"), mixShares(form->model().state().paintSet(), {50, 50, 50, 50}));

    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel14"), Cornflower);
    EXPECT_FALSE(PaintState(3).pigment) << "one step";
    EXPECT_EQ(ColourOf("Panel16"), before);
}

TEST_F(PaintsTest, APaintIsRenamedOnItsMenu)
{
    WithMenuOf("Panel14", [](QMenu* menu) { Choose(menu, QStringLiteral("Rename paint\u2026")); });
    auto* ask = Opened<QInputDialog>("paintName");
    ASSERT_NE(ask, nullptr);
    ask->setTextValue(QStringLiteral("  Cobalt blue "));
    ask->accept();
    EXPECT_EQ(PaintState(3).name, "Cobalt blue");
    EXPECT_TRUE(Get<QWidget>("Panel14")->toolTip().startsWith(QStringLiteral("Cobalt blue")));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(PaintState(3).name, "");
}

// The mixed colour carried onto a paint like paint: a premix named after its
// recipe, whose shares then mix as its paints would.
TEST_F(PaintsTest, APremixIsCarriedOntoAPaintAndMixesAgain)
{
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    const Colour mixed = ColourOf("Panel16");
    Click("Panel16");
    ASSERT_TRUE(Carrying());
    Click("Panel12");
    EXPECT_EQ(ColourOf("Panel12"), mixed);
    ASSERT_TRUE(PaintState(2).pigment);
    EXPECT_EQ(PaintState(2).pigment->ingredients.size(), 4u);
    EXPECT_EQ(PaintState(2).name, "1 part Crimson, 1 part Yellow, 1 part Mediumslateblue, 1 part White");
    EXPECT_TRUE(Get<QWidget>("Panel12")->toolTip().contains(QStringLiteral("premix")));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel12"), colours::yellow);
    EXPECT_FALSE(PaintState(2).pigment);
}

// A measured paint carried from the book onto a paint, with its pigment and
// name; the measured palettes take no edits.
TEST_F(PaintsTest, AMeasuredPaintIsCarriedFromTheBook)
{
    Key(QKeySequence(Qt::CTRL | Qt::Key_B));
    auto* book = form->findChild<ColourBookWindow*>();
    ASSERT_NE(book, nullptr);
    auto* view = book->findChild<QListView*>(QStringLiteral("colours"));
    const ColourBook& colourBook = form->model().book();
    int oils = -1;
    for (int i = 0; i < colourBook.paletteCount(); ++i)
        if (colourBook.palette(i).name == "Oil paints (measured)")
            oils = i;
    ASSERT_GE(oils, 0);
    EXPECT_TRUE(colourBook.isFixed(oils));
    book->setCurrentPalette(oils);
    const std::vector<PaletteEntry>& shown = book->entries().entries();
    const auto prussian = std::find_if(shown.begin(), shown.end(), [](const PaletteEntry& e) { return e.name == "Prussian blue"; });
    ASSERT_NE(prussian, shown.end());
    const int row = int(prussian - shown.begin());
    EXPECT_FALSE(view->model()->flags(view->model()->index(row, 0)) & Qt::ItemIsEditable);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(book->entries().entries().size(), shown.size()) << "nothing removed from a measured palette";
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(Carrying());
    Click("Panel14");
    EXPECT_EQ(ColourOf("Panel14"), prussian->colour);
    ASSERT_TRUE(PaintState(3).pigment && PaintState(3).pigment->measured);
    EXPECT_EQ(PaintState(3).pigment->measured->entry, "Prussian blue");
    EXPECT_EQ(PaintState(3).name, "Prussian blue");
    EXPECT_TRUE(Get<QWidget>("Panel14")->toolTip().contains(QStringLiteral("measured")));
}

} // namespace
} // namespace tintara
