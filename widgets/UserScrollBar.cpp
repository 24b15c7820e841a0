// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "UserScrollBar.h"

#include <QKeyEvent>
#include <QPainter>

namespace tintara {

UserScrollBar::UserScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // actionTriggered comes only from user actions, after the slider position
    // has moved and before the value follows it.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { emit userScrolled(position()); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit userScrolled(position()); });
}

void UserScrollBar::keyPressEvent(QKeyEvent* event)
{
    // A page of a slider is one step, as the design clicks it; the keys move ten.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        setPageStep(PageKeySteps);
        triggerAction(event->key() == Qt::Key_PageUp ? SliderPageStepSub : SliderPageStepAdd);
        setPageStep(1);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void UserScrollBar::setPosition(int position)
{
    setValue(position);
}

void UserScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void UserScrollBar::focusInEvent(QFocusEvent* event)
{
    QScrollBar::focusInEvent(event);
    update();
}

void UserScrollBar::focusOutEvent(QFocusEvent* event)
{
    QScrollBar::focusOutEvent(event);
    update();
}

} // namespace tintara
