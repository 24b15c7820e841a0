// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The loupe over the picture in the window: L, arrows, Enter, with real keys.
#include "MainWindowFixture.h"

#include "Loupe.h"
#include "PictureLoupe.h"
#include "PicturePicking.h"

namespace tintara {
namespace {

class LoupeTest : public testing_support::MainWindowTest {
protected:
    PicturePicking* Picking() const { return form->findChild<PicturePicking*>(); }

    void Open(const QString& fileName)
    {
        Get<OpenFileDialog>("OpenDialog1")->setAnswerer([fileName](OpenFileDialog& dialog) {
            dialog.setFileName(fileName);
            return true;
        });
        bool settled = false;
        QObject::connect(Picking(), &PicturePicking::fullResolutionSettled, form.get(), [&settled] { settled = true; });
        Key(QKeySequence::Open);
        WaitForPicture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, 30000));
        ASSERT_NE(Picking()->fullResolution(), nullptr);
    }
};

TEST_F(LoupeTest, ArrowsReachASinglePixelAndEnterPicksExactlyIt)
{
    // One-pixel checks of black and white, the pixel at (61, 40) red.
    Open(QStringLiteral(TINTARA_FIXTURES "/checks-odd-pixel.png"));
    const Colour structureBefore = ColourOf("Panel15");
    QWidget* view = Get("Image1");
    QTest::mouseMove(view, view->rect().center());
    Key(QKeySequence(Qt::Key_L));
    PictureLoupe* loupe = Picking()->loupe();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loupe->isOpen(); }));
    EXPECT_EQ(ColourOf("Panel15"), structureBefore) << "the loupe shows, it does not pick";

    Loupe* magnifier = loupe->loupe();
    const QPoint start = magnifier->centre();
    for (int x = start.x(); x != 61; x += x < 61 ? 1 : -1)
        QTest::keyClick(magnifier, x < 61 ? Qt::Key_Right : Qt::Key_Left);
    for (int y = start.y(); y != 40; y += y < 40 ? 1 : -1)
        QTest::keyClick(magnifier, y < 40 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(magnifier->centre(), QPoint(61, 40));
    QTest::keyClick(magnifier, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ColourOf("Panel15") == colours::red; }));
    EXPECT_EQ(StripColour(), colours::red);
    EXPECT_TRUE(loupe->isOpen()) << "the loupe stays open after a pick";

    // A 3 x 3 sample around it: one red and eight of the checks, averaged.
    QTest::keyClick(magnifier, Qt::Key_Plus);
    QTest::keyClick(magnifier, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ColourOf("Panel15") != colours::red; }));
    EXPECT_EQ(magnifier->sampleSize(), 3);

    QTest::keyClick(magnifier, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loupe->isOpen(); }));
    // The pick is one step, as a click on the picture is.
    Key(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ColourOf("Panel15"), colours::red);
}

} // namespace
} // namespace tintara
