// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

class QWidget;

namespace tintara {

// Moves a window to the centre of the available area of its screen, or of
// its owner's screen when it has an owner.
void centreOnScreen(QWidget& window, const QWidget* owner = nullptr);

} // namespace tintara
