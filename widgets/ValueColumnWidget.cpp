#include "ValueColumnWidget.h"

#include "BarGauge.h"
#include "ColourPanel.h"
#include "RectangleShape.h"
#include "UserScrollBar.h"
#include "ValueColumn.h"

#include <QLabel>

using namespace tintara;

ValueColumnWidget::ValueColumnWidget(int range, int height, Caption caption, bool withPaint, QWidget* parent)
    : QWidget(parent), m_range(range), m_captionKind(caption), m_caption(new QLabel(this)), m_gauge(new BarGauge(this))
{
    m_caption->move(5, 2);
    m_gauge->setGeometry(2, 25, 30, height);
    m_gauge->setRange(0, range);
    if (withPaint) {
        m_paintFrame = new RectangleShape(this);
        m_paintFrame->setGeometry(2, 290, 30, 42);
        m_paint = new ColourPanel(this);
        m_paint->setGeometry(3, 291, 28, 40);
        m_paint->setFilled(true);
        m_paint->setCursor(Qt::PointingHandCursor);
    }
    // Made after the paint, so that the paint comes first in the tab order.
    m_slider = new UserScrollBar(this);
    m_slider->setGeometry(35, 25, 15, height);
    m_slider->setRange(0, range);
    connect(m_slider, &UserScrollBar::userScrolled, this, [this](int position) {
        m_gauge->setValue(value_column::valueFromPosition(m_range, position));
        showCaption();
        emit userChanged(m_gauge->value());
    });
    setValue(0);
}

int ValueColumnWidget::value() const
{
    return m_gauge->value();
}

void ValueColumnWidget::setValue(int value)
{
    m_slider->setPosition(value_column::positionFromValue(m_range, value));
    m_gauge->setValue(value);
    showCaption();
}

QColor ValueColumnWidget::barColor() const
{
    return m_gauge->barColor();
}

void ValueColumnWidget::setBarColor(const QColor& color)
{
    m_gauge->setBarColor(color);
}

void ValueColumnWidget::showCaption()
{
    const int shown = m_captionKind == Caption::Percent ? m_gauge->percentDone() : m_gauge->value();
    m_caption->setText(QString::fromStdString(value_column::labelText(shown)));
    m_caption->adjustSize();
}
