// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QObject>
#include <QString>

namespace tintara {

// One window per user session: the first start owns the program's name on the
// session bus; a later start hands its picture to it, which comes forward, and
// ends. Without a session bus every start has its own window.
class InstanceBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.tintara.Tintara")
public:
    explicit InstanceBus(QObject* parent = nullptr);

    // Claims the name, or else hands the picture (an address, or empty) to the
    // instance that holds it: true when that one took it and this start is to end.
    bool handedOver(const QString& picture);

public slots:
    // Called over the bus by a later start.
    Q_SCRIPTABLE void Open(const QString& picture);

signals:
    void openRequested(const QString& picture);
};

} // namespace tintara
