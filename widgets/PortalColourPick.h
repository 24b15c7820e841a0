// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>

namespace tintara {

// One colour pick by the desktop portal's Screenshot.PickColor, over the
// session bus. Ends in exactly one of the signals: a pick the user cancels, or
// one the portal leaves unanswered for the patience given, ends too.
class PortalColourPick : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds Patience{60000};

    // unavailable: what failed() says where the desktop has no colour picking.
    PortalColourPick(QString unavailable, std::chrono::milliseconds patience = Patience, QObject* parent = nullptr);

    void start();
    // Ends a pick still waiting on the portal, and asks the portal to close it.
    void cancel();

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
    void closeRequest();
    void fail(const QString& message);

    QString m_unavailable;
    std::chrono::milliseconds m_patience;
    QTimer m_silence;
    QString m_requestPath;
    bool m_done = false;
};

} // namespace tintara
