// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QWidget>

namespace tintara {

// A place on a window that takes clicks: a left press and release inside it.
// With dragging on, a press that moves beyond the drag distance drags the
// place's colour out instead, and makes no click.
class ColourPlaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit ColourPlaceWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }
    // The colour a drag takes along.
    virtual QColor dragColour() const = 0;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragEnabled = false;
    ClickTracker m_clicks;
};

} // namespace tintara
