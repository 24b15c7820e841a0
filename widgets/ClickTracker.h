#pragma once

#include <QMouseEvent>
#include <QRect>

// Tells a click as controls take it: a left press, then a left release inside.
class ClickTracker {
public:
    void press(const QMouseEvent& event) { m_pressed = event.button() == Qt::LeftButton; }
    // True when this release completes a click inside the rectangle.
    bool release(const QMouseEvent& event, const QRect& inside)
    {
        const bool click = m_pressed && event.button() == Qt::LeftButton && inside.contains(event.position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};
