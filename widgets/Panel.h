#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QWidget>

// A flat panel without bevel. It either paints its own colour or shows its
// parent's background, and reports a click: a left press and release inside it.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    // Off: the panel is transparent and shows its parent.
    void SetPaintsOwnColor(bool on);
    bool PaintsOwnColor() const { return paintsOwnColor_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_ = Qt::white;
    bool paintsOwnColor_ = false;
    TClickTracker clicks_;
};
