// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The frames of the main window at the scale factor the suite is run with
// (QT_SCALE_FACTOR, which must be set before the application exists, so the
// suite runs once for each factor): every frame shows its four sides.
#include "forms/MainWindowFixture.h"
#include "MixRecipe.h"
#include "PaintMatching.h"
#include "RecipeText.h"
#include "RectangleShape.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

namespace tintara {
namespace {

using ScaledFramesTest = testing_support::MainWindowTest;

bool IsDark(QRgb pixel)
{
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

// Whether the screenshot has a dark pixel in the device-pixel band that the
// logical pixel column (or row) [from, from + 1) covers, along the line at
// `along` device pixels.
bool SideShowsAt(const QImage& shot, qreal scale, int from, int along, Qt::Orientation side)
{
    const int first = static_cast<int>(std::floor(from * scale));
    const int last = static_cast<int>(std::ceil((from + 1) * scale)) - 1;
    for (int d = first; d <= last; ++d) {
        const QPoint at = side == Qt::Vertical ? QPoint(d, along) : QPoint(along, d);
        if (shot.valid(at) && IsDark(shot.pixel(at)))
            return true;
    }
    return false;
}

// Whether a frame lies wholly beneath a sibling frame stacked above it (a
// white fill): such a frame shows at no scale.
bool BeneathAnotherFrame(const RectangleShape& frame)
{
    const QObjectList& siblings = frame.parent()->children(); // bottom to top
    for (qsizetype i = siblings.indexOf(&frame) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const RectangleShape*>(siblings[i]);
        if (above && above->isVisible() && above->geometry().contains(frame.geometry()))
            return true;
    }
    return false;
}

TEST_F(ScaledFramesTest, EveryFrameShowsItsFourSides)
{
    const qreal scale = form->devicePixelRatio();
    const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(scale, asked.isEmpty() ? 1.0 : asked.toDouble()) << "the suite runs at the factor it was given";
    // The window as the backing store has it: device pixels, each widget at its place.
    const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shot.width(), static_cast<int>(form->width() * scale));

    QList<RectangleShape*> frames = form->findChildren<RectangleShape*>();
    frames.removeIf([](const RectangleShape* frame) { return BeneathAnotherFrame(*frame); });
    ASSERT_GE(frames.size(), 30); // the groups, picture, strip, swatches and paints
    for (const RectangleShape* frame : frames) {
        const QRect r(frame->mapTo(form.get(), QPoint(0, 0)), frame->size());
        SCOPED_TRACE(testing::Message() << frame->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height() << ", scale " << scale);
        // A quarter, half and three quarters along each side, away from the corners.
        for (const double part : {0.25, 0.5, 0.75}) {
            const int alongX = static_cast<int>((r.x() + part * r.width()) * scale);
            const int alongY = static_cast<int>((r.y() + part * r.height()) * scale);
            EXPECT_TRUE(SideShowsAt(shot, scale, r.left(), alongY, Qt::Vertical)) << "left side at " << part;
            EXPECT_TRUE(SideShowsAt(shot, scale, r.right(), alongY, Qt::Vertical)) << "right side at " << part;
            EXPECT_TRUE(SideShowsAt(shot, scale, r.top(), alongX, Qt::Horizontal)) << "top side at " << part;
            EXPECT_TRUE(SideShowsAt(shot, scale, r.bottom(), alongX, Qt::Horizontal)) << "bottom side at " << part;
        }
    }
}

// The words that say the paints mix like paint and the line of a recipe,
// whole and inside the window at every factor.
TEST_F(ScaledFramesTest, TheMixingWordsAndTheRecipeLineFit)
{
    Key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    AnswerColourDialog(QColor(107, 142, 35));
    Click("Button2");
    Key(QKeySequence(Qt::CTRL | Qt::Key_M));
    auto* matching = form->findChild<PaintMatching*>();
    ASSERT_TRUE(QTest::qWaitFor([matching] { return !matching->isSearching(); }, 60000));

    for (const char* name : {"mixingModel", "mixResult"}) {
        auto* label = Get<QLabel>(name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(label->isVisible());
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_TRUE(form->rect().contains(label->geometry()));
    }
    EXPECT_FALSE(Get<QLabel>("mixingModel")->text().contains(QChar(0x2026))) << "not cut short";
    // The recipe may cut the paints' names, never its parts or how close it comes.
    const PaintSet paints = form->model().state().paintSet();
    const std::optional<MixSolution> optimum = solveMixture(paints, makeColour(107, 142, 35));
    ASSERT_TRUE(optimum);
    const MixRecipe recipe = simplestRecipe(paints, makeColour(107, 142, 35), *optimum);
    const QString line = Get<QLabel>("mixResult")->text();
    EXPECT_TRUE(line.endsWith(differenceText(recipe.deltaE, recipe.withinReach))) << line.toStdString();
    for (const int part : recipe.parts) {
        if (part > 0) {
            EXPECT_TRUE(line.contains(QString::number(part))) << line.toStdString();
        }
    }
    // Beside the heading, not over it.
    auto* heading = Get<QLabel>("Label8");
    auto* words = Get<QLabel>("mixingModel");
    const int wordsLeft = words->geometry().right() + 1 - words->fontMetrics().horizontalAdvance(words->text());
    EXPECT_GT(wordsLeft, heading->geometry().left() + heading->fontMetrics().horizontalAdvance(heading->text()));
}

} // namespace
} // namespace tintara
