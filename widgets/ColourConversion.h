// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QColor>
#include <QPalette>

namespace tintara {

// The colours the design's windows are drawn in, whatever the user's colour
// scheme: the style's own light palette. A window that kept only its white
// ground would put a dark scheme's light captions on it.
QPalette designPalette();

// An RGB colour as Qt paints it; a system colour from the design's palette.
QColor toQColor(Colour colour);
// The RGB colour of a Qt colour.
Colour fromQColor(const QColor& colour);

} // namespace tintara
