// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace tintara {

// A place on a window that takes clicks: a left press and release inside it,
// or Space or Enter while it has the focus. With dragging on, a press that
// moves beyond the drag distance drags the place's colour out instead, and
// makes no click. Shift+F10, like the Menu key, asks for its context menu.
// Focus comes only from the keyboard, and shows as the style's focus frame.
class ColourPlaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit ColourPlaceWidget(QWidget* parent = nullptr);

    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }
    // The colour a drag takes along.
    virtual QColor dragColour() const = 0;

    // What a click does, and what the Menu key does: for the keyboard and screen readers.
    void press() { emit clicked(); }
    void askForMenu();

signals:
    void clicked();

protected:
    // How far the focus frame reaches in from the edge.
    static constexpr int FrameWidth = 2;
    // Subclasses draw the focus frame last, over their own painting.
    void drawFocusFrame(QPainter& painter) const;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragEnabled = false;
    ClickTracker m_clicks;
};

} // namespace tintara
