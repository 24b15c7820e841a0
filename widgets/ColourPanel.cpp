// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourPanel.h"

#include <QPainter>

namespace tintara {

ColourPanel::ColourPanel(QWidget* parent) : ColourPlaceWidget(parent) {}

void ColourPanel::setColour(const QColor& colour)
{
    if (m_colour == colour)
        return;
    m_colour = colour;
    update();
}

void ColourPanel::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void ColourPanel::paintEvent(QPaintEvent*)
{
    if (!m_filled)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    drawFocusFrame(painter);
}

} // namespace tintara
