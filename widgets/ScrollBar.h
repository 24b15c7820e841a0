#pragma once

#include <QScrollBar>

// A vertical slider that tells the user's scrolling from code: Scroll is
// emitted for every user action (arrow, trough, drag, keys, wheel) and at the
// end of a drag, never when code sets the position. By the time Scroll is
// emitted, Position() already holds the new position, so a handler never
// trails the thumb.
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent = nullptr);

    int Position() const { return sliderPosition(); }
    // Moves the thumb without emitting Scroll.
    void SetPosition(int position);

signals:
    void Scroll();
};
