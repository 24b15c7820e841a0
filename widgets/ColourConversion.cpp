// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourConversion.h"

#include <QApplication>
#include <QStyle>

namespace tintara {

QPalette designPalette()
{
    return QApplication::style()->standardPalette();
}

QColor toQColor(Colour colour)
{
    if (isSystemColour(colour)) {
        const QPalette palette = designPalette();
        switch (colour & 0xFF) {
        case colours::buttonFace & 0xFF: return palette.color(QPalette::Button);
        case colours::windowText & 0xFF: return palette.color(QPalette::WindowText);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

Colour fromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return makeColour(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace tintara
