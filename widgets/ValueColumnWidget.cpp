// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ValueColumnWidget.h"

#include "BarGauge.h"
#include "ColourPanel.h"
#include "RectangleShape.h"
#include "UserScrollBar.h"
#include "ValueColumn.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace tintara {

namespace {

// A value column's slider stands at the range minus the value; assistive
// technologies are told the value itself, as the caption shows it.
class ValueColumnSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ValueColumnSliderAccessible(UserScrollBar* slider, ValueColumnWidget* column)
        : QAccessibleWidget(slider, QAccessible::Slider), m_column(column)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The base class does not know of the value interface added here, so it has to be handed
        // out by this override.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(m_column->value());
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return m_column->value(); }
    // Goes the user's way, so that userChanged is emitted as it is for a drag.
    void setCurrentValue(const QVariant& value) override { m_column->setValueAsUser(value.toInt()); }
    QVariant maximumValue() const override { return m_column->range(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ValueColumnWidget* m_column;
};

// Qt offers objects of many classes to this factory. Null leaves an object to Qt's other
// factories, as for a UserScrollBar that is not the slider of a ValueColumnWidget.
QAccessibleInterface* valueColumnAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(UserScrollBar::staticMetaObject.className()))
        return nullptr;
    auto* column = qobject_cast<ValueColumnWidget*>(object->parent());
    auto* slider = static_cast<UserScrollBar*>(object);
    if (!column || column->slider() != slider)
        return nullptr;
    return new ValueColumnSliderAccessible(slider, column);
}

} // namespace

ValueColumnWidget::ValueColumnWidget(int range, int height, Caption caption, bool withPaint, QWidget* parent)
    : QWidget(parent), m_range(range), m_captionKind(caption), m_caption(new QLabel(this)), m_gauge(new BarGauge(this))
{
    // A static's initialiser runs once, so the factory is installed a single time however many
    // columns are made.
    static const bool factoryInstalled = (QAccessible::installFactory(valueColumnAccessible), true);
    Q_UNUSED(factoryInstalled);
    m_caption->move(5, 2);
    m_gauge->setGeometry(2, 25, 30, height);
    m_gauge->setRange(0, range);
    if (withPaint) {
        m_paintFrame = new RectangleShape(this);
        m_paintFrame->setGeometry(2, 290, 30, 42);
        m_paint = new ColourPanel(this);
        // One pixel inside the frame on each side (3 = 2 + 1, 28 = 30 - 2), which leaves the
        // frame's outline showing. Made after the frame, the paint also lies above it.
        m_paint->setGeometry(3, 291, 28, 40);
        m_paint->setFilled(true);
        m_paint->setCursor(Qt::PointingHandCursor);
    }
    // Made after the paint, so that the paint comes first in the tab order.
    m_slider = new UserScrollBar(this);
    m_slider->setGeometry(35, 25, 15, height);
    m_slider->setRange(0, range);
    // The slider already stands at its new place, so only the gauge and caption follow: with a
    // range of 255, position 55 sets the gauge to 200.
    connect(m_slider, &UserScrollBar::userScrolled, this, [this](int position) {
        m_gauge->setValue(value_column::valueFromPosition(m_range, position));
        showValue();
        emit userChanged(m_gauge->value());
    });
    // Needed even for zero: a new slider stands at position 0, which means the largest value, and
    // this moves it to the bottom.
    setValue(0);
}

int ValueColumnWidget::value() const
{
    return m_gauge->value();
}

// With a range of 255, a value of 200 puts the slider at 55. setPosition() emits no userScrolled,
// so the handler above does not run and userChanged stays silent.
void ValueColumnWidget::setValue(int value)
{
    m_slider->setPosition(value_column::positionFromValue(m_range, value));
    m_gauge->setValue(value);
    showValue();
}

void ValueColumnWidget::setValueAsUser(int value)
{
    setValue(value);
    // Reports what the gauge holds after the change, which is what value() returns, rather than
    // the number passed in.
    emit userChanged(m_gauge->value());
}

QColor ValueColumnWidget::barColour() const
{
    return m_gauge->barColour();
}

void ValueColumnWidget::setBarColour(const QColor& colour)
{
    m_gauge->setBarColour(colour);
}

// Reads the gauge, so it must be called after the gauge has its new value.
void ValueColumnWidget::showValue()
{
    const int shown = m_captionKind == Caption::Percent ? m_gauge->percentDone() : m_gauge->value();
    m_caption->setText(QString::fromStdString(value_column::labelText(shown)));
    // No layout manages the caption, so it must be resized by hand whenever its text may have
    // grown, as from 9 to 10.
    m_caption->adjustSize();
    // Sent for the slider but with the gauge's value, in keeping with what
    // ValueColumnSliderAccessible reports, not the inverted position.
    QAccessibleValueChangeEvent event(m_slider, m_gauge->value());
    QAccessible::updateAccessibility(&event);
}

} // namespace tintara
