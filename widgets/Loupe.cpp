// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Loupe.h"

#include "ColourText.h"
#include "ColourWords.h"
#include "Sample.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent>

#include <algorithm>

namespace tintara {

namespace {

// How far the loupe keeps from the pointer, so that it never covers what it shows.
constexpr int pointerGap = 24;

// Drops the alpha channel.
Colour colourOf(QRgb rgb)
{
    return makeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace

// The magnified squares. Cells have whole logical sizes at whole positions, so
// that at any whole device pixel ratio each is a crisp block of device pixels.
class LoupeGrid : public QWidget {
public:
    explicit LoupeGrid(Loupe* loupe) : QWidget(loupe), m_loupe(loupe)
    {
        setFixedSize(Loupe::side * Loupe::cell, Loupe::side * Loupe::cell);
        // paintEvent() covers the whole widget, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QStringLiteral("loupeGrid"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor outside = palette().color(QPalette::Mid);
        const QImage& pixels = m_loupe->pixels();
        const QRect area = m_loupe->pixelArea();
        // With 15 cells the centre pixel lands in column and row 7, leaving seven on each side.
        const QPoint first = m_loupe->centre() - QPoint(Loupe::side / 2, Loupe::side / 2);
        for (int row = 0; row < Loupe::side; ++row) {
            for (int column = 0; column < Loupe::side; ++column) {
                const QPoint p = first + QPoint(column, row);
                const bool shown = !pixels.isNull() && area.contains(p);
                // The image starts at the area's corner, not at the source's, so the corner is
                // subtracted. Cells beyond the source's edge get the palette's colour.
                const QColor colour = shown ? QColor(pixels.pixel(p - area.topLeft())) : outside;
                painter.fillRect(column * Loupe::cell, row * Loupe::cell, Loupe::cell, Loupe::cell, colour);
            }
        }
        // The sample square: a black line around a white one, seen on any colour.
        const int size = m_loupe->sampleSize();
        // Size 5 starts at cell (15 - 5) / 2 = 5, thus at 50, and spans 50 logical pixels. Only an
        // odd size sits exactly around the centre cell.
        const int at = (Loupe::side - size) / 2 * Loupe::cell;
        const QRect frame(at, at, size * Loupe::cell, size * Loupe::cell);
        drawFrame(painter, frame, Qt::black);
        drawFrame(painter, frame.adjusted(1, 1, -1, -1), Qt::white);
    }

private:
    // right() and bottom() name the last column and row inside the rectangle, so all four lines
    // lie within it and the white frame fits directly inside the black one.
    static void drawFrame(QPainter& painter, const QRect& r, const QColor& colour)
    {
        painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
        painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
    }

    Loupe* m_loupe;
};

Loupe::Loupe(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint), m_grid(new LoupeGrid(this)), m_hex(new QLabel(this)),
      m_rgb(new QLabel(this))
{
    setWindowTitle(tr("Colour loupe"));
    setAccessibleName(tr("Colour loupe"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without tracking, moves would arrive only while a button is held, and the loupe could not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(m_grid);
    for (QLabel* label : {m_hex, m_rgb}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        layout->addWidget(label);
    }
    m_hex->setAccessibleName(tr("Hexadecimal colour"));
    m_rgb->setAccessibleName(tr("RGB colour"));
    // Keeps the window at the layout's size hint, so it follows the texts as they change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showColourText();
}

// Only signals the worker and does not wait for it: the worker owns shares of the source and the
// flag and never touches the loupe.
Loupe::~Loupe()
{
    if (m_stop)
        m_stop->store(true);
}

// The new source may be smaller, so the centre is clamped again. The refresh runs even if the
// centre stays, because the pixels beneath it differ; centreChanged() is not emitted here.
void Loupe::setSource(std::shared_ptr<LoupeSource> source)
{
    m_source = std::move(source);
    m_centre = onSource(m_centre);
    refresh();
}

QPoint Loupe::onSource(QPoint pixel) const
{
    if (!m_source)
        return pixel;
    const QSize size = m_source->size();
    // For an empty source the upper bound would be -1, below the lower one, which std::clamp does
    // not allow; the inner max turns it into 0.
    return {std::clamp(pixel.x(), 0, std::max(size.width() - 1, 0)),
            std::clamp(pixel.y(), 0, std::max(size.height() - 1, 0))};
}

void Loupe::setCentre(QPoint pixel)
{
    // Clamped before comparing, so pushing against the source's edge neither emits a signal nor
    // starts a new read.
    pixel = onSource(pixel);
    if (pixel == m_centre)
        return;
    m_centre = pixel;
    emit centreChanged(pixel); // before the pixels are read: the owner may move the loupe off them
    refresh();
}

void Loupe::setSampleSize(int size)
{
    // Limits the size to the ends of sampleSizes but does not snap it to an entry between them.
    size = std::clamp(size, sampleSizes.front(), sampleSizes.back());
    if (size == m_sampleSize)
        return;
    m_sampleSize = size;
    // The pixels shown already cover the square, so a repaint and new text suffice without another
    // read.
    m_grid->update();
    showColourText();
}

std::optional<Colour> Loupe::sampleColour() const
{
    if (!m_source || m_pixels.isNull())
        return std::nullopt;
    const QSize size = m_source->size();
    const PixelArea area = sampleArea(m_centre.x(), m_centre.y(), m_sampleSize, size.width(), size.height());
    if (area.empty())
        return std::nullopt;
    // The sample square lies within the 15 x 15 shown, both cut to the source alike.
    return averageColour(area, [this](int x, int y) { return colourOf(m_pixels.pixel(x - m_area.x(), y - m_area.y())); });
}

// Brings the pixels around the centre up to date: it abandons the running request, shows the exact
// pixels at once if the source has them, and otherwise shows coarse ones while a worker fetches
// the exact ones.
void Loupe::refresh()
{
    if (m_stop)
        m_stop->store(true);
    m_stop.reset();
    // Counted up even when no worker follows, so that the answer of an earlier one, which may
    // already be queued, no longer matches and is dropped.
    ++m_request;
    if (!m_source || m_source->size().isEmpty()) {
        m_area = {};
        showPixels({}, false);
        return;
    }
    const int half = side / 2;
    // Cut to the source: centre (3, 20) in a large picture asks for x from -4 to 10 and keeps 0 to
    // 10, so the area is 11 wide and 15 high. It must be set before showPixels(), which checks the
    // image against it.
    m_area = QRect(m_centre - QPoint(half, half), QSize(side, side)) & QRect(QPoint(0, 0), m_source->size());
    const QImage ready = m_source->readyPixels(m_area);
    if (!ready.isNull()) {
        showPixels(ready, false);
        return;
    }
    showPixels(m_source->coarsePixels(m_area), true);

    // Each request gets a flag of its own. Resetting a shared one would tell an abandoned worker
    // to carry on.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    auto* watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so that even a worker that finishes at once is noticed. The
    // request number is captured by value to compare it with the newest one later.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request = m_request] {
        // The watcher is still emitting its signal here, so it may not be deleted directly.
        watcher->deleteLater();
        if (request != m_request)
            return;
        const QImage exact = watcher->result();
        m_stop.reset();
        // Without exact pixels the coarse ones are all there is.
        showPixels(exact.isNull() ? m_pixels : exact, false);
        // A pick made while the coarse pixels were shown is carried out now, with the colour that
        // has just been settled.
        if (m_pickWaiting && !m_busy)
            pick();
    });
    // No exception may leave the worker: the future would hand it to the event loop.
    watcher->setFuture(QtConcurrent::run([source = m_source, area = m_area, stop]() -> QImage {
        try {
            return source->slowPixels(area, *stop);
        } catch (...) {
            // A null image counts as no exact pixels, so the finished handler keeps the coarse
            // ones.
            return {};
        }
    }));
}

void Loupe::showPixels(const QImage& pixels, bool busy)
{
    // Keeps the rule that m_pixels is either null or matches m_area pixel for pixel;
    // sampleColour() and the grid index it without further checks. An image of another size is
    // discarded.
    m_pixels = pixels.size() == m_area.size() ? pixels.convertToFormat(QImage::Format_RGB32) : QImage();
    m_busy = busy;
    m_grid->update();
    showColourText();
}

// Called whenever pixels, sample size or busy state change, so that the visible texts and the
// accessible description agree.
void Loupe::showColourText()
{
    const std::optional<Colour> colour = sampleColour();
    const QString hex = colour ? QString::fromStdString(hexText(*colour)) : QStringLiteral("#------");
    const QString rgb = colour ? QString::fromStdString(cssRgbText(*colour)) : QStringLiteral("rgb(-, -, -)");
    m_hex->setText(hex);
    m_rgb->setText(rgb);
    const QString spoken = colour ? spokenColour(*colour) : tr("no colour");
    // arg() replaces both %2 markers at once, giving "sample 3 by 3" for size 3.
    setAccessibleDescription(m_busy ? tr("%1, sample %2 by %2, still loading").arg(spoken).arg(m_sampleSize)
                                    : tr("%1, sample %2 by %2").arg(spoken).arg(m_sampleSize));
}

void Loupe::pick()
{
    // Coarse pixels would give a wrong colour, so the pick is only noted; refresh()'s finished
    // handler calls back here.
    if (m_busy) {
        m_pickWaiting = true;
        return;
    }
    m_pickWaiting = false;
    if (const std::optional<Colour> colour = sampleColour())
        emit picked(*colour);
}

void Loupe::placeNear(QPoint pointer)
{
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The widget's current size can be out of date before it is shown, so the larger of it and the
    // hint is used.
    const QSize size = sizeHint().expandedTo(this->size());
    QPoint at = pointer + QPoint(pointerGap, pointerGap);
    if (screen) {
        const QRect room = screen->availableGeometry();
        // right() is the last column inside, so right() + 1 is the edge. On a screen 1920 wide, a
        // loupe 160 wide with the pointer at 1900 would end at 2084, so it flips to 1900 - 24 -
        // 160 = 1716.
        if (at.x() + size.width() > room.right() + 1)
            at.setX(pointer.x() - pointerGap - size.width());
        if (at.y() + size.height() > room.bottom() + 1)
            at.setY(pointer.y() - pointerGap - size.height());
        // Flipping may overshoot the opposite side. For a loupe wider than the screen, the inner
        // max keeps the bounds ordered and the left edge wins.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    move(at);
}

void Loupe::keyPressEvent(QKeyEvent* event)
{
    // Emitted before m_centre is read below, so a centre corrected by the owner is the one the
    // arrows start from.
    emit aboutToAct();
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left: setCentre(m_centre + QPoint(-step, 0)); break;
    case Qt::Key_Right: setCentre(m_centre + QPoint(step, 0)); break;
    case Qt::Key_Up: setCentre(m_centre + QPoint(0, -step)); break;
    case Qt::Key_Down: setCentre(m_centre + QPoint(0, step)); break;
    case Qt::Key_Plus:
    // On many layouts plus shares its key with the equals sign and minus with the underscore, so
    // the keys work with and without Shift.
    case Qt::Key_Equal: setSampleSize(largerSampleSize(m_sampleSize)); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: setSampleSize(smallerSampleSize(m_sampleSize)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: pick(); break;
    case Qt::Key_Escape:
    case Qt::Key_L: close(); break;
    default: QFrame::keyPressEvent(event); return;
    }
    event->accept();
}

void Loupe::wheelEvent(QWheelEvent* event)
{
    // Touchpads send small steps: a size step per notch's worth.
    m_wheel += event->angleDelta().y();
    // The remainder is kept for the next event: three deltas of 50 make 150, which is one step of
    // 120 with 30 left over.
    for (; m_wheel >= QWheelEvent::DefaultDeltasPerStep; m_wheel -= QWheelEvent::DefaultDeltasPerStep)
        setSampleSize(largerSampleSize(m_sampleSize));
    for (; m_wheel <= -QWheelEvent::DefaultDeltasPerStep; m_wheel += QWheelEvent::DefaultDeltasPerStep)
        setSampleSize(smallerSampleSize(m_sampleSize));
    event->accept();
}

// A popup's default closes it on a click outside; here every left click picks.
void Loupe::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit aboutToAct();
        pick();
    }
    event->accept();
}

void Loupe::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->globalPosition());
    event->accept();
}

void Loupe::closeEvent(QCloseEvent* event)
{
    if (m_stop)
        m_stop->store(true);
    // The worker may still finish after closing; without this its answer could emit picked() from
    // a closed loupe.
    m_pickWaiting = false;
    QFrame::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace tintara
