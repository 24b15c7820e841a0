// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace tintara {

// One colour pick by the desktop portal's Screenshot.PickColor, over the
// session bus. Ends in exactly one of the signals.
class PortalColourPick : public QObject {
    Q_OBJECT
public:
    // unavailable: what failed() says where the desktop has no colour picking.
    PortalColourPick(QString unavailable, QObject* parent = nullptr);

    void start();

signals:
    void picked(tintara::Colour colour);
    void cancelled();
    void failed(const QString& message);

private slots:
    void onResponse(uint code, const QVariantMap& results);

private:
    void pickColour();
    void listen(const QString& path);
    void finish();

    QString m_unavailable;
    QString m_requestPath;
    bool m_done = false;
};

} // namespace tintara
