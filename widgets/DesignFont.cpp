#include "DesignFont.h"

QFont designFont(const QString& family, int pixelHeight)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}
