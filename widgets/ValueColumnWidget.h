// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QWidget>

class QLabel;

namespace tintara {

class BarGauge;
class ColourPanel;
class RectangleShape;
class UserScrollBar;

// A value column: a caption, a bar gauge and an inverted vertical slider that
// together show one whole number from 0 to the range, and at its foot, for a
// paint's share, the paint in its frame. The value lives in the gauge; the
// slider stands at the range minus the value.
class ValueColumnWidget : public QWidget {
    Q_OBJECT
public:
    // What the caption shows: the value itself, or the gauge's fill in percent.
    enum class Caption { Value, Percent };

    ValueColumnWidget(int range, int height, Caption caption, bool withPaint, QWidget* parent = nullptr);

    int range() const { return m_range; }
    int value() const;
    // Moves slider, gauge and caption together; emits nothing.
    void setValue(int value);
    // As if the user had moved the slider there (assistive technologies do).
    void setValueAsUser(int value);
    QColor barColour() const;
    void setBarColour(const QColor& colour);

    QLabel* caption() const { return m_caption; }
    BarGauge* gauge() const { return m_gauge; }
    UserScrollBar* slider() const { return m_slider; }
    // The paint at the foot, or null in a column without one.
    ColourPanel* paint() const { return m_paint; }
    RectangleShape* paintFrame() const { return m_paintFrame; }

signals:
    // The user moved the slider; the gauge and caption already show the value.
    void userChanged(int value);

private:
    void showValue();

    int m_range;
    Caption m_captionKind;
    QLabel* m_caption;
    BarGauge* m_gauge;
    RectangleShape* m_paintFrame = nullptr;
    ColourPanel* m_paint = nullptr;
    UserScrollBar* m_slider;
};

} // namespace tintara
