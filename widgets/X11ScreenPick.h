// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QScreen;

namespace tintara {

class Loupe;

// One colour pick from the screen on X11: the loupe, as a popup, holds the
// pointer and the keyboard and shows the screen's device pixels around the
// pointer, read afresh as it moves. A pick ends it; so do Esc and L, as a cancel.
class X11ScreenPick : public QObject {
    Q_OBJECT
public:
    explicit X11ScreenPick(QObject* parent = nullptr);
    ~X11ScreenPick() override;

    void start();

signals:
    void picked(tintara::Colour colour);
    void cancelled();
    void failed(const QString& message);

private:
    void catchUp();
    void follow(QPointF globalPointer);
    void keepBeside(QPoint pixel);

    QPointer<Loupe> m_loupe;
    QScreen* m_screen = nullptr;
    QPoint m_pointer;
    bool m_done = false;
};

} // namespace tintara
