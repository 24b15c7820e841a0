// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QColor>
#include <QWidget>

namespace tintara {

// A vertical bar gauge: a white field with a single black border, filled from
// the bottom in the bar colour by the share of value() in minimum()..maximum().
// It shows no text.
class BarGauge : public QWidget {
    Q_OBJECT
public:
    explicit BarGauge(QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    QColor barColour() const { return m_barColour; }

    void setRange(int minimum, int maximum);
    // Clamped into the range.
    void setValue(int value);
    void setBarColour(const QColor& colour);
    // The integer part of the fill in percent, 0 for an empty range.
    int percentDone() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    QColor m_barColour = Qt::black;
};

} // namespace tintara
