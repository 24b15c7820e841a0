#include "ColourPanel.h"

#include "ColourMime.h"

#include <QMouseEvent>
#include <QPainter>

ColourPanel::ColourPanel(QWidget* parent) : QWidget(parent) {}

void ColourPanel::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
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
    painter.fillRect(rect(), m_color);
}

void ColourPanel::mousePressEvent(QMouseEvent* event)
{
    m_clicks.press(*event);
    event->accept();
}

void ColourPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_dragEnabled && m_clicks.dragStarts(*event))
        dragColour(this, m_color);
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_clicks.release(*event, rect()))
        emit clicked();
}
