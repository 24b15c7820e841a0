// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "PortalColourPick.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

namespace tintara {

// Picks a colour from anywhere on the screen: on X11 with a loupe that holds
// the pointer and keyboard, elsewhere through the desktop portal. A pick ends
// in exactly one of picked, cancelled or failed. Until then start() does
// nothing on X11; a pick waiting on the portal is cancelled and asked anew.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    explicit ScreenPicker(QObject* parent = nullptr);
    ~ScreenPicker() override;

    void start();
    // Ends a pick waiting on the portal; true when there was one.
    bool cancel();
    bool isPicking() const { return !m_pick.isNull(); }
    // How long the portal may leave a pick unanswered.
    void setPortalPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    // What failed() says where the desktop offers no colour picking.
    static QString unavailableMessage();

signals:
    void picked(tintara::Colour colour);
    void cancelled();
    void failed(const QString& message);

private:
    QPointer<QObject> m_pick;
    std::chrono::milliseconds m_patience = PortalColourPick::Patience;
};

} // namespace tintara
