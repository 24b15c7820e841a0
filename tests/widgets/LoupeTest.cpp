// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The loupe on a picture in memory. The suite also runs at a device pixel ratio of 2.
#include "Loupe.h"
#include "PictureFit.h"
#include "PictureLoupe.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace tintara {
namespace {

// Drives the loupe with key, wheel and mouse events and reads back its centre, labels, pixels and
// signals. Its source hands over a picture at once, or holds each read until the test opens a
// gate, so the test and not the machine decides in which order reads end. Further tests map view
// points to picture pixels and follow the pointer over a view through PictureLoupe. A test with a
// slow source must open its gates before it ends, which a guard object does.
constexpr QPoint oddAt{23, 17};
// C83214 in hex. The three channels differ, so a mix-up of their order would show.
const QRgb oddRgb = qRgb(200, 50, 20);

// Black and white cells of one pixel, white where x + y is even, and one odd pixel.
QImage checkerboard(QSize size = {40, 30})
{
    // A QImage made from a size starts with undefined pixels; the loops below write every one.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // Set after the loops, which would overwrite it: 23 + 17 is even, so this cell would be white.
    // A size passed in must be at least 24 x 18 to hold it.
    image.setPixel(oddAt, oddRgb);
    return image;
}

// The fixture picture; either at hand, or read slowly: each slow read waits
// until the test opens its gate, and coarse pixels are plain grey meanwhile.
class FixtureSource : public LoupeSource {
public:
    explicit FixtureSource(QImage image, bool slow = false) : m_image(std::move(image)), m_slow(slow) {}

    QSize size() const override { return m_image.size(); }
    // A null image tells the loupe that nothing is at hand; it then shows the coarse pixels and
    // asks for a slow read.
    QImage readyPixels(const QRect& area) override { return m_slow ? QImage() : m_image.copy(area); }
    QImage coarsePixels(const QRect& area) override
    {
        QImage grey(area.size(), QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        return grey;
    }
    QImage slowPixels(const QRect& area, const std::atomic<bool>& stop) override
    {
        // Waiting on the condition gives the mutex up, so a second read can enter and take its
        // number while the first is still held.
        std::unique_lock lock(m_mutex);
        // Taken under the lock and before the wait: once asked() tells 1, read 0 has its number
        // and is at its gate.
        const int number = m_asked++;
        m_changed.notify_all();
        // The condition is tested before sleeping as well as after each wake-up, so a gate opened
        // before its read arrives is not missed. Read 1 passes when 1 is in m_open, or when
        // m_allFrom has dropped to 1 or less.
        m_changed.wait(lock, [&] { return m_open.count(number) || number >= m_allFrom; });
        // Looked at after the gate has opened, so it tells whether the read was given up while it
        // waited. The entries stand in the order the reads end, not in that of their numbers.
        m_stopped.push_back(stop.load());
        // A read told to stop still answers with real pixels, so that the test can see the loupe
        // drop them.
        return m_image.copy(area);
    }

    int asked()
    {
        std::lock_guard lock(m_mutex);
        return m_asked;
    }
    // Lets the read asked for as number `number` (from 0) end.
    void openGate(int number)
    {
        std::lock_guard lock(m_mutex);
        m_open.insert(number);
        // All are woken, since the reads share one condition: waking a single one might reach a
        // read whose gate is still shut.
        m_changed.notify_all();
    }
    void openAllGates()
    {
        std::lock_guard lock(m_mutex);
        // Every number from 0 on now passes, and the gates cannot be shut again.
        m_allFrom = 0;
        m_changed.notify_all();
    }
    // Lets every read, also those asked for later, end: no worker waits past a test.
    struct Release {
        // Shares the source, so it is still there when the guard opens the gates.
        std::shared_ptr<FixtureSource> source;
        // Runs on each way out of the test, also when a failed ASSERT returns early.
        ~Release() { source->openAllGates(); }
    };

    std::vector<bool> stopped()
    {
        std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    QImage m_image;
    bool m_slow;
    // Guards the counter, the gates and the stop notes, which the test and the reading threads
    // share. The picture and m_slow are not changed after construction and are read without it.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Reads begun so far, which is also the number the next one gets.
    int m_asked = 0;
    std::set<int> m_open;
    // Reads from this number on need no gate of their own. It starts above a thousand million, so
    // at first each read waits for its own gate.
    int m_allFrom = 1 << 30;
    std::vector<bool> m_stopped;
};

QString accessibleDescription(QWidget* widget)
{
    // Qt owns the interface, so it is not deleted here. Without one the description is empty, and
    // the test fails on its words instead of crashing.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

QString labelTexts(const Loupe& loupe)
{
    // All labels are joined into one text, so the tests do not depend on which label shows which
    // form of the colour.
    QStringList texts;
    for (const QLabel* label : loupe.findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char(' '));
}

// The order of the members matters: the spies attach to the loupe, so it is built before them and
// destroyed after them. They already listen when the constructor's body runs.
struct OpenLoupe {
    explicit OpenLoupe(std::shared_ptr<LoupeSource> source, QPoint centre)
    {
        // The centre goes in before the source, so that the first pixels asked for can be those
        // around it; the slow test counts on a single read after opening.
        loupe.setCentre(centre);
        loupe.setSource(std::move(source));
        loupe.show();
        // EXPECT and not ASSERT, because ASSERT returns a void value, which a constructor cannot
        // do.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&loupe));
    }
    Loupe loupe;
    QSignalSpy picked{&loupe, &Loupe::picked};
    QSignalSpy closed{&loupe, &Loupe::closed};
};

TEST(LoupeTest, ArrowsNudgeOntoTheOddPixelAndEnterPicksExactlyItsColour)
{
    OpenLoupe open(std::make_shared<FixtureSource>(checkerboard()), {10, 16});
    QTest::keyClick(&open.loupe, Qt::Key_Right, Qt::ShiftModifier); // 20, 16
    // Three single steps lead from 20 to 23. One Up and two Downs then take y from 16 over 15 and
    // 16 to 17, the odd pixel's row.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&open.loupe, Qt::Key_Right);
    QTest::keyClick(&open.loupe, Qt::Key_Up);
    QTest::keyClick(&open.loupe, Qt::Key_Down);
    QTest::keyClick(&open.loupe, Qt::Key_Down);
    EXPECT_EQ(open.loupe.centre(), oddAt);
    EXPECT_TRUE(open.picked.isEmpty()) << "moving is only a preview";
    EXPECT_TRUE(labelTexts(open.loupe).contains(QStringLiteral("#C83214"))) << labelTexts(open.loupe).toStdString();
    EXPECT_TRUE(labelTexts(open.loupe).contains(QStringLiteral("rgb(200, 50, 20)")));
    EXPECT_TRUE(accessibleDescription(&open.loupe).contains(QStringLiteral("#C83214, red 200, green 50, blue 20")))
        << accessibleDescription(&open.loupe).toStdString();

    QTest::keyClick(&open.loupe, Qt::Key_Return);
    ASSERT_EQ(open.picked.size(), 1);
    // The spy keeps each signal as a list of arguments: the first at(0) is the pick, the second
    // its colour.
    EXPECT_EQ(open.picked.at(0).at(0).value<Colour>(), makeColour(200, 50, 20));
    EXPECT_TRUE(open.loupe.isVisible()) << "the loupe stays open after a pick";

    // Space and a click pick too; the centre is kept on the picture.
    QTest::keyClick(&open.loupe, Qt::Key_Left);
    QTest::keyClick(&open.loupe, Qt::Key_Space);
    QTest::mouseClick(&open.loupe, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(open.picked.size(), 3);
    // The step left led to 22, 17, and 39 is odd, so the cell is black. The click at 5, 5 picks
    // this same centre and does not move it.
    EXPECT_EQ(open.picked.at(1).at(0).value<Colour>(), colours::black);
    EXPECT_EQ(open.picked.at(2).at(0).value<Colour>(), colours::black);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&open.loupe, Qt::Key_Down, Qt::ShiftModifier);
    // Five steps of ten would lead from 17 to 67, but the last row of a picture 30 high is 29. The
    // column is still 22.
    EXPECT_EQ(open.loupe.centre(), QPoint(22, 29));
    EXPECT_EQ(open.closed.size(), 0);
}

TEST(LoupeTest, SampleSizesAverageExactly)
{
    enum Step { Plus, Minus, WheelUp, WheelDown };
    // The average is taken over the stored channel values and rounded: 5 white of 9 give 1275 / 9
    // = 141.7, so 142. Around 22, 17 there are three white cells, the odd one and five black: red
    // is (765 + 200) / 9 = 107, green 815 / 9 = 91 and blue 785 / 9 = 87. At the corner just the
    // cells inside the picture count.
    const struct {
        const char* what;
        QPoint centre;
        // The sizes go 1, 3, 5, 9, 15 and stop at both ends: five steps up still give 15, and from
        // there a Minus and a WheelDown lead over 9 to 5.
        std::vector<Step> steps;
        int size;
        Colour expected;
    } cases[] = {
        {"1: the pixel", {20, 14}, {}, 1, colours::white},
        {"3 on white: 5 of 9 white", {20, 14}, {Plus}, 3, makeColour(142, 142, 142)},
        {"5 on white: 13 of 25", {20, 14}, {Plus, Plus}, 5, makeColour(133, 133, 133)},
        {"9 by the wheel: 41 of 81", {10, 14}, {WheelUp, WheelUp, WheelUp}, 9, makeColour(129, 129, 129)},
        {"15 on white, no odd pixel: 113 of 225", {10, 10}, {Plus, Plus, Plus, Plus, Plus}, 15, makeColour(128, 128, 128)},
        {"3 on black beside the odd pixel", {22, 17}, {Plus}, 3, makeColour(107, 91, 87)},
        {"cut at the corner: 2 of 4, 127.5 up", {0, 0}, {Plus}, 3, makeColour(128, 128, 128)},
        {"down again: 15 to 5", {20, 14}, {Plus, Plus, Plus, Plus, Minus, WheelDown}, 5, makeColour(133, 133, 133)},
        {"not below 1", {20, 14}, {Minus, WheelDown}, 1, colours::white},
    };
    for (const auto& c : cases) {
        // A new loupe for each row, so that the size starts at 1 and the picks at none.
        OpenLoupe open(std::make_shared<FixtureSource>(checkerboard()), c.centre);
        for (Step step : c.steps) {
            if (step == Plus || step == Minus) {
                QTest::keyClick(&open.loupe, step == Plus ? Qt::Key_Plus : Qt::Key_Minus);
            } else {
                const QPoint at(5, 5);
                // Qt counts wheel turns in eighths of a degree: 120 is one notch of a common
                // wheel, positive away from the user.
                QWheelEvent wheel(at, open.loupe.mapToGlobal(at), {}, {0, step == WheelUp ? 120 : -120},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                // sendEvent delivers before it returns and does not take the event over, so one on
                // the stack will do.
                QApplication::sendEvent(&open.loupe, &wheel);
            }
        }
        EXPECT_EQ(open.loupe.sampleSize(), c.size) << c.what;
        // Key_Enter is the one on the number pad; the other tests press Key_Return.
        QTest::keyClick(&open.loupe, Qt::Key_Enter);
        ASSERT_EQ(open.picked.size(), 1) << c.what;
        const auto got = open.picked.at(0).at(0).value<Colour>();
        EXPECT_EQ(got, c.expected) << c.what << ": got " << redOf(got) << "," << greenOf(got) << "," << blueOf(got);
    }
}

TEST(LoupeTest, EscapeAndLCloseWithoutAPick)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_L}) {
        OpenLoupe open(std::make_shared<FixtureSource>(checkerboard()), oddAt);
        // Moves first, so that there is a previewed colour which closing must not pick.
        QTest::keyClick(&open.loupe, Qt::Key_Right);
        QTest::keyClick(&open.loupe, key);
        EXPECT_FALSE(open.loupe.isVisible()) << key;
        EXPECT_EQ(open.closed.size(), 1) << key;
        EXPECT_TRUE(open.picked.isEmpty()) << key;
    }
}

TEST(LoupeTest, CoarsePixelsShowUntilTheNewestExactOnesArriveAndAPickWaitsForThem)
{
    auto source = std::make_shared<FixtureSource>(checkerboard(), true);
    // Declared before the loupe and so destroyed after it: the gates open at the latest once the
    // loupe is gone.
    const FixtureSource::Release release{source};
    OpenLoupe open(source, {10, 10});
    // The source had nothing at hand, and read 0 is held at its gate.
    EXPECT_TRUE(open.loupe.isBusy());
    EXPECT_EQ(open.loupe.sampleColour(), makeColour(128, 128, 128)) << "the coarse stand-in is shown";
    // The first read has taken its number before the second is asked: on a
    // loaded machine the second's thread could otherwise start first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->asked() == 1; }));
    QTest::keyClick(&open.loupe, Qt::Key_Right); // a second request, for 11, 10
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->asked() == 2; }));
    // Pressed while both reads are held. The loupe remembers the pick and sends it when exact
    // pixels come.
    QTest::keyClick(&open.loupe, Qt::Key_Return);
    EXPECT_TRUE(open.picked.isEmpty()) << "no pick of coarse pixels";

    source->openGate(1); // the newest answers first
    // No further key is pressed: the answer alone sets off the pick. qWaitFor handles events
    // meanwhile, which an answer from another thread needs in order to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.picked.size() == 1; }));
    EXPECT_EQ(open.picked.at(0).at(0).value<Colour>(), colours::black) << "pixel 11, 10 of the picture";
    EXPECT_FALSE(open.loupe.isBusy());
    // The grid reaches seven pixels to each side of the centre, so around 11, 10 it starts at 4,
    // 3.
    const QImage exact = checkerboard().copy(4, 3, 15, 15).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(open.loupe.pixels(), exact);

    source->openGate(0); // the superseded one late: dropped
    // Without this wait the checks below could run before the late read has ended, and would then
    // prove nothing.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::sendPostedEvents(); // its answer, if any were taken
    EXPECT_EQ(open.loupe.pixels(), exact);
    EXPECT_EQ(open.picked.size(), 1);
    // In the order they ended: the newest, then the superseded one.
    EXPECT_EQ(source->stopped(), (std::vector<bool>{false, true})) << "the superseded read was told to stop";
}

// Every cell a crisp block of device pixels of its pixel's colour, but where the sample frame is drawn.
TEST(LoupeTest, CellsAreCrispBlocksAtTheDevicePixelRatio)
{
    // With a sample of 1 the frame surrounds the middle cell; with 5 it runs through the 16 outer
    // cells of the sample.
    for (const int size : {1, 5}) {
        OpenLoupe open(std::make_shared<FixtureSource>(checkerboard()), oddAt);
        open.loupe.setSampleSize(size);
        QWidget* grid = open.loupe.findChild<QWidget*>(QStringLiteral("loupeGrid"));
        ASSERT_NE(grid, nullptr);
        const QImage shot = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = open.loupe.devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_EQ(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) << "the run at another ratio is at it";
        }
        ASSERT_EQ(shot.width(), qRound(Loupe::side * Loupe::cell * dpr));
        const int cell = qRound(Loupe::cell * dpr);
        // The sample lies in the middle of the grid: with a side of 15, a size of 1 gives cell 7
        // alone, and 5 gives cells 5 to 9.
        const int frameFrom = (Loupe::side - size) / 2, frameTo = frameFrom + size - 1;
        const QImage expected = checkerboard().copy(oddAt.x() - 7, oddAt.y() - 7, 15, 15);
        int wrong = 0;
        for (int row = 0; row < Loupe::side; ++row) {
            for (int column = 0; column < Loupe::side; ++column) {
                // Framed are the cells on the outer ring of the sample. Those within it, 6 to 8
                // for a size of 5, are compared to their edges.
                const bool framed = (row >= frameFrom && row <= frameTo && column >= frameFrom && column <= frameTo) &&
                                    (row == frameFrom || row == frameTo || column == frameFrom || column == frameTo);
                // A framed cell keeps its colour inside the frame's two logical pixels.
                const int inset = framed ? qRound(2 * dpr) : 0;
                // At a ratio of 2 a framed cell leaves out 4 device pixels on each side, where the
                // frame may be drawn.
                for (int y = row * cell + inset; y < (row + 1) * cell - inset; ++y)
                    for (int x = column * cell + inset; x < (column + 1) * cell - inset; ++x)
                        wrong += shot.pixel(x, y) != expected.pixel(column, row);
            }
        }
        EXPECT_EQ(wrong, 0) << "device pixels off their cell's colour, sample size " << size << ", dpr " << dpr;
    }
}

TEST(PictureMappingTest, ViewPointsFindTheirPixelAndBack)
{
    // A 400 x 300 picture at half size has two pixels to each view pixel, so 10.5 gives 21. The 10
    // x 5 picture is drawn 200 x 100 and starts at y 25, so 69.5 gives 44.5 / 20, row 2.
    const struct {
        QSize picture, view;
        QPointF viewPoint;
        QPoint pixel;
    } cases[] = {
        {{400, 300}, {200, 150}, {10.0, 0.0}, {20, 0}},
        {{400, 300}, {200, 150}, {10.5, 0.5}, {21, 1}}, // half a logical pixel at a ratio of 2
        {{400, 300}, {200, 150}, {199.99, 149.99}, {399, 299}},
        {{300, 600}, {200, 150}, {62.0, 0.0}, {0, 0}},     // portrait, placed at x 62, 75 wide
        {{300, 600}, {200, 150}, {10.0, -5.0}, {0, 0}},    // beside the picture: its nearest edge pixel
        {{300, 600}, {200, 150}, {136.99, 200.0}, {299, 599}},
        {{10, 5}, {200, 150}, {19.99, 35.0}, {0, 0}},       // enlarged: 20 view pixels each, placed at y 25
        {{10, 5}, {200, 150}, {20.0, 69.5}, {1, 2}},
        {{10, 5}, {200, 150}, {199.5, 149.0}, {9, 4}},
    };
    for (const auto& c : cases) {
        const FitRect fit = fitPicture(c.picture.width(), c.picture.height(), c.view.width(), c.view.height());
        const PictureMapping mapping(c.picture, QRect(fit.x, fit.y, fit.width, fit.height));
        EXPECT_EQ(mapping.pixelAt(c.viewPoint), c.pixel) << c.viewPoint.x() << "," << c.viewPoint.y();
        // The way back need not give the same view point, just one that finds the same pixel. The
        // first and last pixels are tried too, where a step too far would show.
        for (const QPoint p : {QPoint(0, 0), c.pixel, QPoint(c.picture.width() - 1, c.picture.height() - 1)})
            EXPECT_EQ(mapping.pixelAt(mapping.viewPointOf(p)), p) << "there and back, " << p.x() << "," << p.y();
    }
}

TEST(PictureLoupeTest, ThePointerOverTheViewChoosesTheFullResolutionPixelAndTheViewStandsIn)
{
    // The picture at 400 x 300, drawn into a 200 x 150 view at half size.
    QImage full(400, 300, QImage::Format_RGB32);
    full.fill(qRgb(0, 0, 255));
    // The view shows the picture at half size, so 46, 34 here is what lies at 23, 17 there.
    full.setPixel(2 * oddAt, oddRgb);
    QWidget view;
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage viewPixels(200, 150, QImage::Format_RGB32);
    viewPixels.fill(qRgb(0, 0, 250));
    viewPixels.setPixel(oddAt, qRgb(100, 25, 10));

    auto source = std::make_shared<FixtureSource>(full, true);
    const FixtureSource::Release release{source};
    PictureLoupe picture(&view);
    QSignalSpy picked(&picture, &PictureLoupe::picked);
    const FitRect fit = fitPicture(400, 300, 200, 150);
    picture.setPicture(source, QRect(fit.x, fit.y, fit.width, fit.height), viewPixels);
    picture.open(QPointF(5, 5));
    Loupe* loupe = picture.loupe();
    ASSERT_NE(loupe, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loupe));
    EXPECT_EQ(loupe->centre(), QPoint(10, 10));

    // The pointer moves over the view, onto the odd pixel's place (the loupe has the mouse).
    const QPoint target = view.mapToGlobal(QPoint(oddAt));
    // The event goes to the loupe, so the target is turned from the view's place to the screen's
    // and then to the loupe's own coordinates, where it may lie outside the widget.
    QTest::mouseMove(loupe, loupe->mapFromGlobal(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loupe->centre() == 2 * oddAt; }));
    EXPECT_FALSE(loupe->geometry().contains(target)) << "the loupe keeps off the pointer";
    EXPECT_TRUE(loupe->isBusy());
    EXPECT_EQ(loupe->sampleColour(), makeColour(100, 25, 10)) << "the view's pixel, enlarged";

    // Return comes while the view's 100, 25, 10 is shown, yet the pick must bring the picture's
    // 200, 50, 20.
    QTest::keyClick(loupe, Qt::Key_Return);
    // All gates, because the test does not count how many reads the moves have caused.
    source->openAllGates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.size() == 1; }));
    EXPECT_EQ(picked.at(0).at(0).value<Colour>(), makeColour(200, 50, 20));
    QTest::keyClick(loupe, Qt::Key_Escape);
    EXPECT_FALSE(picture.isOpen());
}

} // namespace
} // namespace tintara
