// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Every change of a colour place is one step that Ctrl+Z takes back and
// Ctrl+Shift+Z or Ctrl+Y brings again.
#include "MainWindowDesign.h"
#include "MainWindowFixture.h"
#include "ModelEditor.h"

#include <QFile>
#include <QTemporaryDir>

namespace tintara {
namespace {

class UndoTest : public testing_support::MainWindowTest {
protected:
    std::vector<Colour> Swatches() const
    {
        std::vector<Colour> colours;
        for (const char* name : SwatchNames)
            colours.push_back(ColourOf(name));
        return colours;
    }

    // A drag of a slider's thumb by the mouse, in several moves.
    void DragThumb(const char* sliderName, int pixels)
    {
        auto* slider = Get<QScrollBar>(sliderName);
        const QPoint from = testing_support::scrollBarPart(*slider, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 5; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(0, pixels * step / 5), slider->mapToGlobal(from),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(0, pixels));
    }

    static constexpr const char* SwatchNames[] = {
        "Panel8",  "Panel18", "Panel20", "Panel22", "Panel24", "Panel26", "Panel28", "Panel30",
        "Panel32", "Panel34", "Panel36", "Panel38", "Panel40", "Panel42", "Panel44", "Panel46",
        "Panel48", "Panel50", "Panel52", "Panel54", "Panel56", "Panel58"};
};

TEST_F(UndoTest, ADropOnASwatchIsTakenBackAndBroughtAgain)
{
    const Colour before = ColourOf("Panel24");
    Click("Panel18"); // picks up the second swatch's colour
    Click("Panel24"); // and drops it on the fifth
    ASSERT_EQ(ColourOf("Panel24"), ColourOf("Panel18"));

    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel24"), before);
    EXPECT_FALSE(Carrying()) << "undo brings back no carried colour";
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel24"), ColourOf("Panel18"));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(ColourOf("Panel24"), ColourOf("Panel18"));
    EXPECT_EQ(Get<QWidget>("Panel24")->accessibleDescription(), QStringLiteral("#00997D, red 0, green 153, blue 125"));
}

TEST_F(UndoTest, PickingUpIsNoStep)
{
    Click("Panel18");
    Click("Panel24");
    Click("Panel20"); // picked up, not dropped
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel24"), makeColour(241, 78, 35)) << "the drop before it is what is taken back";
}

TEST_F(UndoTest, ALoadedPaletteIsTakenBackWhole)
{
    const std::vector<Colour> before = Swatches();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grey.gpl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIMP Palette\nName: Grey\n#\n");
    for (int i = 0; i < SwatchCount; ++i)
        file.write(QByteArray::number(i * 10) + " " + QByteArray::number(i * 10) + " " + QByteArray::number(i * 10) + "\n");
    file.close();
    Get<OpenFileDialog>("paletteOpenDialog")->setAnswerer([&](OpenFileDialog& dialog) {
        dialog.setFileName(path);
        return true;
    });
    WithMenuOf("Panel40", [](QMenu* menu) { Choose(menu, QStringLiteral("Load palette\u2026")); });
    ASSERT_EQ(ColourOf("Panel58"), makeColour(210, 210, 210));

    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Swatches(), before);
    Key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(ColourOf("Panel8"), colours::black);
    EXPECT_EQ(ColourOf("Panel58"), makeColour(210, 210, 210));

    // The start colours come back as one step too.
    WithMenuOf("Panel40", [](QMenu* menu) { Choose(menu, QStringLiteral("Reset to the start colours")); });
    EXPECT_EQ(Swatches(), before);
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel58"), makeColour(210, 210, 210));
}

TEST_F(UndoTest, OneDragOfASliderIsOneStep)
{
    const Colour mixedBefore = ColourOf("Panel16");
    ClickArrow("ScrollBar5", true); // a step of its own: share 2 goes to 51
    ASSERT_EQ(Caption("Label5"), QStringLiteral("51"));
    const Colour mixedAfterArrow = ColourOf("Panel16");

    DragThumb("ScrollBar5", 60);
    const QString dragged = Caption("Label5");
    ASSERT_NE(dragged, QStringLiteral("51"));

    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Caption("Label5"), QStringLiteral("51")) << "the whole drag is taken back at once";
    EXPECT_EQ(Get<UserScrollBar>("ScrollBar5")->position(), 49);
    EXPECT_EQ(ColourOf("Panel16"), mixedAfterArrow);
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Caption("Label5"), QStringLiteral("50"));
    EXPECT_EQ(ColourOf("Panel16"), mixedBefore) << "the mixed colour of the design, as before any remix";
    Key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    Key(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Caption("Label5"), dragged);
}

TEST_F(UndoTest, UndoPutsTheMixerBackAsItWas)
{
    // Drop on a paint, move shares, drop on another paint, undo twice, move a share:
    // the mixture is what a fresh window shows after the same steps without the undone ones.
    const auto steps = [this](bool withUndone) {
        Click("Panel18");
        Click("Panel12"); // onto paint 2
        ClickArrow("ScrollBar4", false);
        if (withUndone) {
            ClickArrow("ScrollBar6", true);
            Click("Panel24");
            Click("Panel6"); // onto paint 4
            Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
            Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        }
        ClickArrow("ScrollBar7", false);
        return ColourOf("Panel16");
    };
    const Colour withUndo = steps(true);
    form = std::make_unique<MainWindow>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(withUndo, steps(false));
}

} // namespace
} // namespace tintara

namespace tintara {
namespace {

// A long session keeps a bounded history: the oldest steps drop off, the
// latest are all there to take back.
TEST(UndoHistoryTest, TheOldestStepsDropOffBeyondTheBound)
{
    QWidget window;
    WindowModel model(startState());
    ModelEditor editor(model, &window);
    constexpr int Steps = 100000;
    const auto valuesAfter = [](int step) { return std::array<int, 2>{step % 256, step / 256 % 256}; };
    for (int step = 1; step <= Steps; ++step)
        editor.edit(QStringLiteral("Colour structure"), [&](WindowModel& m) {
            m.setChannel(0, valuesAfter(step)[0]);
            m.setChannel(1, valuesAfter(step)[1]);
        });
    EXPECT_EQ(editor.history().count(), ModelEditor::MostSteps);
    int undone = 0;
    for (; editor.history().canUndo(); ++undone)
        editor.history().undo();
    EXPECT_EQ(undone, ModelEditor::MostSteps);
    const std::array<int, 2> oldest = valuesAfter(Steps - ModelEditor::MostSteps);
    EXPECT_EQ(model.state().channels[0], oldest[0]);
    EXPECT_EQ(model.state().channels[1], oldest[1]);
}

} // namespace
} // namespace tintara
