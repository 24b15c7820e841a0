#include "ScrollBar.h"

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // actionTriggered comes only from user actions, after the slider position
    // has moved and before the value follows it.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { emit Scroll(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit Scroll(); });
}

void TScrollBar::SetPosition(int position)
{
    setValue(position);
}
