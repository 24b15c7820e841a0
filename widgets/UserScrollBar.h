// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QScrollBar>

namespace tintara {

// A vertical slider that tells the user's scrolling from code: userScrolled
// is emitted for every user action (arrow, trough, drag, keys, wheel) and at
// the end of a drag, never when code sets the position. It carries the new
// position, which position() already holds, so a handler never trails the thumb.
class UserScrollBar : public QScrollBar {
    Q_OBJECT
public:
    // Page Up and Page Down move the thumb this far.
    static constexpr int PageKeySteps = 10;

    explicit UserScrollBar(QWidget* parent = nullptr);

    int position() const { return sliderPosition(); }
    // Moves the thumb without emitting userScrolled.
    void setPosition(int position);

signals:
    void userScrolled(int position);

protected:
    // The keyboard focus shows as a frame in the highlight colour.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tintara
