// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "X11ScreenPick.h"

#include "Loupe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace tintara {

namespace {

// One screen in its device pixels, read when asked: a few hundred pixels a
// time, quick enough for the GUI thread.
class ScreenSource : public LoupeSource {
public:
    explicit ScreenSource(QScreen* screen) : m_screen(screen) {}

    QSize size() const override { return m_screen ? m_screen->geometry().size() * m_screen->devicePixelRatio() : QSize(); }
    QImage readyPixels(const QRect& area) override
    {
        if (!m_screen)
            return {};
        const qreal ratio = m_screen->devicePixelRatio();
        // The logical rectangle around the area, grabbed in device pixels.
        const int left = static_cast<int>(std::floor(area.x() / ratio));
        const int top = static_cast<int>(std::floor(area.y() / ratio));
        const int right = static_cast<int>(std::ceil((area.x() + area.width()) / ratio));
        const int bottom = static_cast<int>(std::ceil((area.y() + area.height()) / ratio));
        QImage grabbed = m_screen->grabWindow(0, left, top, right - left, bottom - top).toImage();
        if (grabbed.isNull())
            return {};
        const QSize device(qRound((right - left) * ratio), qRound((bottom - top) * ratio));
        if (grabbed.size() != device)
            grabbed = grabbed.scaled(device);
        const QImage pixels = grabbed.copy(QRect(area.topLeft() - QPoint(qRound(left * ratio), qRound(top * ratio)), area.size()));
        return pixels.size() == area.size() ? pixels : QImage();
    }

private:
    QPointer<QScreen> m_screen;
};

QPoint devicePixelOf(const QScreen* screen, QPointF global)
{
    const QPointF local = (global - QPointF(screen->geometry().topLeft())) * screen->devicePixelRatio();
    return {static_cast<int>(std::floor(local.x())), static_cast<int>(std::floor(local.y()))};
}

} // namespace

X11ScreenPick::X11ScreenPick(QObject* parent) : QObject(parent) {}

X11ScreenPick::~X11ScreenPick()
{
    m_done = true; // closing it now is no cancel
    delete m_loupe;
}

void X11ScreenPick::start()
{
    const QPoint pointer = QCursor::pos();
    m_screen = QGuiApplication::screenAt(pointer);
    if (!m_screen)
        m_screen = QGuiApplication::primaryScreen();
    if (!m_screen) {
        m_done = true;
        emit failed(tr("There is no screen to pick a colour from."));
        return;
    }
    m_loupe = new Loupe();
    m_loupe->setAttribute(Qt::WA_DeleteOnClose);
    m_loupe->setCentre(devicePixelOf(m_screen, pointer));
    m_loupe->setSource(std::make_shared<ScreenSource>(m_screen));
    connect(m_loupe, &Loupe::pointerMoved, this, &X11ScreenPick::follow);
    connect(m_loupe, &Loupe::centreChanged, this, &X11ScreenPick::keepBeside);
    connect(m_loupe, &Loupe::picked, this, [this](Colour colour) {
        m_done = true;
        m_loupe->close();
        emit picked(colour);
    });
    connect(m_loupe, &Loupe::closed, this, [this] {
        if (!m_done) {
            m_done = true;
            emit cancelled();
        }
    });
    m_loupe->placeNear(pointer);
    m_loupe->show();
    // The popup holds the pointer and keyboard of the whole display while it is
    // open, but Qt hands it no motion off its own windows: the pointer is asked
    // for where it is instead, about once a frame.
    m_loupe->grabMouse(Qt::CrossCursor);
    m_loupe->grabKeyboard();
    m_loupe->setFocus(Qt::PopupFocusReason);
    m_pointer = pointer;
    auto* poll = new QTimer(m_loupe);
    connect(poll, &QTimer::timeout, this, &X11ScreenPick::catchUp);
    connect(m_loupe, &Loupe::aboutToAct, this, &X11ScreenPick::catchUp);
    poll->start(16);
}

void X11ScreenPick::catchUp()
{
    const QPoint pointer = QCursor::pos();
    if (pointer != m_pointer)
        follow(pointer);
}

void X11ScreenPick::follow(QPointF globalPointer)
{
    m_pointer = globalPointer.toPoint();
    QScreen* screen = QGuiApplication::screenAt(globalPointer.toPoint());
    if (screen && screen != m_screen) {
        m_screen = screen;
        m_loupe->setCentre(devicePixelOf(screen, globalPointer));
        m_loupe->setSource(std::make_shared<ScreenSource>(screen));
    } else {
        m_loupe->setCentre(devicePixelOf(m_screen, globalPointer));
    }
    m_loupe->placeNear(globalPointer.toPoint());
}

// Nudged by keys, the centre moves away from the pointer; the loupe follows it
// so as never to cover what it reads.
void X11ScreenPick::keepBeside(QPoint pixel)
{
    if (!m_screen || !m_loupe)
        return;
    const QPointF local = QPointF(pixel) / m_screen->devicePixelRatio();
    m_loupe->placeNear((QPointF(m_screen->geometry().topLeft()) + local).toPoint());
}

} // namespace tintara
