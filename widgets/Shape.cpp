/*
 * Paints a white box with a black outline over the widget's whole area.
 */
#include "Shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so without the
    // adjustment the right and bottom sides would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
