// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourPlaceWidget.h"

#include "ColourMime.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintara {

void ColourPlaceWidget::drawFocusFrame(QPainter& painter) const
{
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = dragColour();
    // Only a ring along the edge: some styles tint the whole rectangle, and
    // the colour itself must stay exact.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth))));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    painter.restore();
}

void ColourPlaceWidget::keyPressEvent(QKeyEvent* event)
{
    const bool menuKeys = (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
                          (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier);
    if (menuKeys) {
        const QPoint centre = rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ColourPlaceWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColourPlaceWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ColourPlaceWidget::mousePressEvent(QMouseEvent* event)
{
    m_clicks.press(*event);
    event->accept();
}

void ColourPlaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_dragEnabled && m_clicks.dragStarts(*event))
        startColourDrag(this, dragColour());
}

void ColourPlaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_clicks.release(*event, rect()))
        emit clicked();
}

} // namespace tintara
