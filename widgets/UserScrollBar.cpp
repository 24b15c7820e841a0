#include "UserScrollBar.h"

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

void UserScrollBar::setPosition(int position)
{
    setValue(position);
}
