// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ScreenPicker.h"

#include "PortalColourPick.h"
#include "X11ScreenPick.h"

#include <QGuiApplication>

namespace tintara {

ScreenPicker::ScreenPicker(QObject* parent) : QObject(parent) {}

ScreenPicker::~ScreenPicker()
{
    delete m_pick;
}

QString ScreenPicker::unavailableMessage()
{
    return tr("This desktop does not let programs pick colours from the screen.");
}

namespace {

// Hands a pick's ending on and lets the pick go.
template <class Pick>
void forward(ScreenPicker* picker, Pick* pick)
{
    QObject::connect(pick, &Pick::picked, picker, [picker, pick](Colour colour) {
        pick->deleteLater();
        emit picker->picked(colour);
    });
    QObject::connect(pick, &Pick::cancelled, picker, [picker, pick] {
        pick->deleteLater();
        emit picker->cancelled();
    });
    QObject::connect(pick, &Pick::failed, picker, [picker, pick](const QString& message) {
        pick->deleteLater();
        emit picker->failed(message);
    });
}

} // namespace

bool ScreenPicker::cancel()
{
    auto* waiting = qobject_cast<PortalColourPick*>(m_pick.data());
    if (!waiting)
        return false;
    m_pick = nullptr; // ended: its cancelled() lets it go
    waiting->cancel();
    return true;
}

void ScreenPicker::start()
{
    cancel();
    if (m_pick)
        return;
    // X11 lets a program read the screen and hold the pointer; Wayland and the
    // rest leave picking to the desktop.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* pick = new X11ScreenPick(this);
        m_pick = pick;
        forward(this, pick);
        pick->start();
    } else {
        auto* pick = new PortalColourPick(unavailableMessage(), m_patience, this);
        m_pick = pick;
        forward(this, pick);
        pick->start();
    }
}

} // namespace tintara
