// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Centring.h"

#include <QScreen>
#include <QWidget>

namespace tintara {

void centreOnScreen(QWidget& window, const QWidget* owner)
{
    if (const QScreen* screen = owner ? owner->screen() : window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace tintara
