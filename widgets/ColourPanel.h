#pragma once

#include "ClickTracker.h"

#include <QColor>
#include <QWidget>

// A flat panel without bevel. Filled, it paints its colour; otherwise it is
// transparent and shows its parent. It reports a click: a left press and
// release inside it. With dragging on, a press that moves drags its colour out.
class ColourPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColourPanel(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color = Qt::white;
    bool m_filled = false;
    bool m_dragEnabled = false;
    ClickTracker m_clicks;
};
