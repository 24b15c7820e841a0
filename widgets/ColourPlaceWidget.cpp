// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourPlaceWidget.h"

#include "ColourMime.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintara {
namespace {

// A colour place as a screen reader sees it: a widget that can be pressed and
// whose menu can be opened, as the keyboard can.
class ColourPlaceAccessible : public QAccessibleWidget {
public:
    explicit ColourPlaceAccessible(ColourPlaceWidget* place) : QAccessibleWidget(place) {}

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
    }
    void doAction(const QString& action) override
    {
        auto* place = static_cast<ColourPlaceWidget*>(widget());
        if (action == pressAction())
            place->press();
        else if (action == showMenuAction())
            place->askForMenu();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* colourPlaceAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(ColourPlaceWidget::staticMetaObject.className()))
        return nullptr;
    return new ColourPlaceAccessible(static_cast<ColourPlaceWidget*>(object));
}

} // namespace

ColourPlaceWidget::ColourPlaceWidget(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(colourPlaceAccessible), true);
    Q_UNUSED(factoryInstalled);
}

void ColourPlaceWidget::askForMenu()
{
    const QPoint centre = rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
    QCoreApplication::sendEvent(this, &menu);
}

void ColourPlaceWidget::drawFocusFrame(QPainter& painter) const
{
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = dragColour();
    // Only a ring along the edge: some styles tint the whole rectangle, and
    // the colour itself must stay exact.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth))));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    painter.restore();
}

void ColourPlaceWidget::keyPressEvent(QKeyEvent* event)
{
    const bool menuKeys = (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
                          (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier);
    if (menuKeys) {
        askForMenu();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            press();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void ColourPlaceWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColourPlaceWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ColourPlaceWidget::mousePressEvent(QMouseEvent* event)
{
    m_clicks.press(*event);
    event->accept();
}

void ColourPlaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_dragEnabled && m_clicks.dragStarts(*event))
        startColourDrag(this, dragColour());
}

void ColourPlaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_clicks.release(*event, rect()))
        emit clicked();
}

} // namespace tintara
