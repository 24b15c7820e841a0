// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QRect>
#include <QStyleHints>

namespace tintara {

// Tells a click as controls take it: a left press, then a left release
// inside. A press that moves beyond the platform's drag distance first
// becomes a drag and makes no click.
class ClickTracker {
public:
    void press(const QMouseEvent& event)
    {
        m_pressed = event.button() == Qt::LeftButton;
        m_pressedAt = event.position().toPoint();
    }
    // True once, when the left button held since the press has moved far enough to drag.
    bool dragStarts(const QMouseEvent& move)
    {
        if (!m_pressed || !(move.buttons() & Qt::LeftButton))
            return false;
        if ((move.position().toPoint() - m_pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return false;
        m_pressed = false;
        return true;
    }
    // True when this release completes a click inside the rectangle.
    bool release(const QMouseEvent& event, const QRect& inside)
    {
        const bool click = m_pressed && event.button() == Qt::LeftButton && inside.contains(event.position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
    QPoint m_pressedAt;
};

} // namespace tintara
