/*
 * Paints a flat area and turns mouse presses and releases into clicks through the click tracker.
 * With its own colour off it paints nothing, so the parent shows through.
 */
#include "Panel.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::SetColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void TPanel::SetPaintsOwnColor(bool on)
{
    paintsOwnColor_ = on;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    if (!paintsOwnColor_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    clicks_.Press(*event);
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Accepted whether or not it completes a click, so the release does not travel on to the
    // parent.
    event->accept();
    if (clicks_.Release(*event, rect()))
        emit Click();
}
