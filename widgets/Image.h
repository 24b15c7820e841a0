#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The drawing surface of an image control: a 24-bit raster with a brush.
class TCanvas {
public:
    explicit TCanvas(QImage& raster) : raster_(raster) {}

    QColor BrushColor() const { return brushColor_; }
    void SetBrushColor(const QColor& color) { brushColor_ = color; }
    // Fills the rectangle, cut to the raster, with the brush colour.
    void FillRect(const QRect& rect);
    // The colour of one pixel; white outside the raster.
    QColor Pixel(int x, int y) const;

private:
    QImage& raster_;
    QColor brushColor_ = Qt::white;
};

// An image control: shows its raster at its top-left corner at its own size,
// reports presses (any button) in raster coordinates and left clicks.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return raster_; }
    // The raster to draw into directly; call Changed() afterwards.
    QImage& Bitmap() { return raster_; }
    // Takes a copy converted to 24 bits per pixel.
    void SetPicture(const QImage& picture);
    // A white raster of the given size.
    void ClearPicture(const QSize& size);
    TCanvas& Canvas() { return canvas_; }
    // Repaints after the canvas was drawn on.
    void Changed() { update(); }

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage raster_;
    TCanvas canvas_{raster_};
    TClickTracker clicks_;
};
