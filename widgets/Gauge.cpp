/*
 * Keeps a value within a range and paints it as a bar growing from the bottom. The setters store
 * the state and request a repaint, and paintEvent() derives the bar from range and progress each
 * time.
 */
#include "Gauge.h"

#include <QPainter>

#include <algorithm>

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetRange(int minValue, int maxValue)
{
    minValue_ = minValue;
    // A maximum below the minimum is raised to it, since std::clamp in SetProgress() needs ordered
    // bounds.
    maxValue_ = std::max(minValue, maxValue);
    SetProgress(progress_);
    // SetProgress() returns early when the value is unchanged, yet a new range alone alters the
    // fill.
    update();
}

void TGauge::SetProgress(int progress)
{
    progress = std::clamp(progress, minValue_, maxValue_);
    if (progress == progress_)
        return;
    progress_ = progress;
    update();
}

void TGauge::SetForeColor(const QColor& color)
{
    foreColor_ = color;
    update();
}

int TGauge::PercentDone() const
{
    if (maxValue_ == minValue_)
        return 0;
    // Multiplied in 64 bits before dividing: 2 in 0..3 gives 200 / 3 = 66.
    return static_cast<int>(100LL * (progress_ - minValue_) / (maxValue_ - minValue_));
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect field = rect().adjusted(1, 1, -1, -1);
    if (maxValue_ > minValue_) {
        const int filled = static_cast<int>(static_cast<long long>(field.height()) * (progress_ - minValue_) /
                                            (maxValue_ - minValue_));
        // bottom() is the last row inside: for a widget 100 high the field is rows 1 to 98, and
        // half full fills 49 rows from 50 to 98.
        painter.fillRect(QRect(field.left(), field.bottom() - filled + 1, field.width(), filled), foreColor_);
    }
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the
    // shrinking.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
