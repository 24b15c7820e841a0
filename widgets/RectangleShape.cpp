// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "RectangleShape.h"

#include <QPainter>

namespace tintara {

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Each side is a fill one pixel wide, not a pen's line: a fill's edges are
    // rounded to device pixels as those of the fills beside it are, so at a
    // scale factor such as 1.5 a side keeps at least one device pixel, where a
    // one-pixel line can round away to nothing or under its neighbour.
    const int w = width();
    const int h = height();
    for (const QRect& side : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(side, Qt::black);
}

} // namespace tintara
