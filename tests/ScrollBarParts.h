// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace tintara::testing_support {

// Where the widget's style draws a part of a scroll bar (an arrow, the trough
// above or below the thumb), so that tests click it whatever the style.
inline QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// A vertical scroll bar standing at its top shows its handle there, drawn
// where the style says it is; dragging the handle down with the mouse moves
// the bar down. Call with the bar at its minimum.
inline void expectHandleAtTheTopAndDragDown(QScrollBar& bar)
{
    ASSERT_EQ(bar.orientation(), Qt::Vertical);
    ASSERT_GT(bar.maximum(), bar.minimum()) << "nothing to scroll";
    ASSERT_EQ(bar.value(), bar.minimum());
    const QRect handle = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect below = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
    const QRect upArrow = scrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
    EXPECT_LE(handle.top(), upArrow.bottom() + 2) << "the handle does not start at the top of the trough";
    ASSERT_GT(below.height(), 0);
    EXPECT_GE(below.top(), handle.bottom());
    // The picture agrees: the handle's middle is painted unlike the trough below it.
    const QImage picture = bar.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const auto rowAt = [&](int y) {
        QList<QRgb> row;
        for (int x = 0; x < picture.width(); ++x)
            row << picture.pixel(x, static_cast<int>(y * ratio));
        return row;
    };
    EXPECT_NE(rowAt(handle.center().y()), rowAt(below.center().y()));

    const QPoint from = handle.center();
    const QPoint to = from + QPoint(0, below.height() / 2);
    QTest::mousePress(&bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(&bar, to);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
    EXPECT_GT(bar.value(), bar.minimum()) << "the drag did not scroll down";
    EXPECT_LT(bar.value(), bar.maximum()) << "half the trough's drag scrolled to the end";
}

} // namespace tintara::testing_support
