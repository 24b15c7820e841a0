// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourPlaceWidget.h"

#include "ColourMime.h"

namespace tintara {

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
