#pragma once

#include <QMouseEvent>
#include <QRect>

// Tells a click as controls take it: a left press, then a left release inside.
class TClickTracker {
public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }
    // True when this release completes a click inside the rectangle.
    bool Release(const QMouseEvent& event, const QRect& inside)
    {
        const bool click = pressed_ && event.button() == Qt::LeftButton && inside.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};
