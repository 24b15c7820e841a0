// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "AlertLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tintara {

namespace {

QAccessibleInterface* alertAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(AlertLabel::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

} // namespace

AlertLabel::AlertLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(alertAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(text);
}

void AlertLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace tintara
