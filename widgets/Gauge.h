#pragma once

#include <QColor>
#include <QWidget>

// A vertical bar gauge: a white field with a single black border, filled from
// the bottom in the fore colour by the share of Progress in MinValue..MaxValue.
// It shows no text.
class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Progress() const { return progress_; }
    QColor ForeColor() const { return foreColor_; }

    void SetRange(int minValue, int maxValue);
    // Clamped into the range.
    void SetProgress(int progress);
    void SetForeColor(const QColor& color);
    // The integer part of the fill in percent, 0 for an empty range.
    int PercentDone() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    QColor foreColor_ = Qt::black;
};
