/*
 * Shows a raster that callers replace whole or draw into through the canvas. The canvas refers to
 * the control's own raster object, so it stays usable when SetPicture() or ClearPicture() assigns
 * a new image. Drawing through it requests no repaint, so Changed() has to follow.
 */
#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

void TCanvas::FillRect(const QRect& rect)
{
    QPainter painter(&raster_);
    painter.fillRect(rect.intersected(raster_.rect()), brushColor_);
}

QColor TCanvas::Pixel(int x, int y) const
{
    if (!raster_.valid(x, y))
        return Qt::white;
    return raster_.pixelColor(x, y);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture)
{
    raster_ = picture.convertToFormat(QImage::Format_RGB888);
    update();
}

void TImage::ClearPicture(const QSize& size)
{
    raster_ = QImage(size, QImage::Format_RGB888);
    raster_.fill(Qt::white);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), raster_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    clicks_.Press(*event);
    event->accept();
    // The raster is drawn unscaled from the corner, so widget coordinates serve as raster
    // coordinates; a press beside the raster reports a point outside it.
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (clicks_.Release(*event, rect()))
        emit Click();
}
