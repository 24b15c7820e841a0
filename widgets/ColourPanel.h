// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourPlaceWidget.h"

namespace tintara {

// A flat panel without bevel. Filled, it paints its colour; otherwise it is
// transparent and shows its parent. It takes clicks, and its colour can be
// dragged out.
class ColourPanel : public ColourPlaceWidget {
    Q_OBJECT
public:
    explicit ColourPanel(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled);
    QColor dragColour() const override { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::white;
    bool m_filled = false;
};

} // namespace tintara
