#include "ColourConversion.h"

#include <QGuiApplication>

namespace tintara {

QColor ToQColor(TColor colour)
{
    if (IsSystemColour(colour)) {
        const QPalette palette = QGuiApplication::palette();
        switch (colour & 0xFF) {
        case clBtnFace & 0xFF: return palette.color(QPalette::Button);
        case clWindowText & 0xFF: return palette.color(QPalette::WindowText);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

TColor FromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return MakeColour(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace tintara
