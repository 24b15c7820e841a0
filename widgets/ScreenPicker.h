// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace tintara {

// Picks a colour from anywhere on the screen: on X11 with a loupe that holds
// the pointer and keyboard, elsewhere through the desktop portal. A pick ends
// in exactly one of picked, cancelled or failed; until then start() does nothing.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    explicit ScreenPicker(QObject* parent = nullptr);
    ~ScreenPicker() override;

    void start();
    bool isPicking() const { return !m_pick.isNull(); }

    // What failed() says where the desktop offers no colour picking.
    static QString unavailableMessage();

signals:
    void picked(tintara::Colour colour);
    void cancelled();
    void failed(const QString& message);

private:
    QPointer<QObject> m_pick;
};

} // namespace tintara
