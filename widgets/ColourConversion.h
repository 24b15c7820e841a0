// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QColor>
#include <QPalette>

namespace tintara {

// An RGB colour as Qt paints it; a system colour from the application's palette.
QColor toQColor(Colour colour);
// The RGB colour of a Qt colour.
Colour fromQColor(const QColor& colour);

} // namespace tintara
