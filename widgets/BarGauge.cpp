// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "BarGauge.h"

#include "ValueColumn.h"

#include <QPainter>

#include <algorithm>

namespace tintara {

BarGauge::BarGauge(QWidget* parent) : QWidget(parent) {}

void BarGauge::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
    update();
}

void BarGauge::setValue(int value)
{
    value = value_column::clampProgress(m_minimum, m_maximum, value);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void BarGauge::setBarColour(const QColor& colour)
{
    m_barColour = colour;
    update();
}

int BarGauge::percentDone() const
{
    return value_column::percentDone(m_minimum, m_maximum, m_value);
}

void BarGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect field = rect().adjusted(1, 1, -1, -1);
    if (m_maximum > m_minimum) {
        const int filled = static_cast<int>(static_cast<long long>(field.height()) * (m_value - m_minimum) /
                                            (m_maximum - m_minimum));
        painter.fillRect(QRect(field.left(), field.bottom() - filled + 1, field.width(), filled), m_barColour);
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tintara
