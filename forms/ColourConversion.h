#pragma once

#include "Colour.h"

#include <QColor>
#include <QPalette>

namespace tintara {

// An RGB colour as Qt paints it; a system colour from the application's palette.
QColor ToQColor(TColor colour);
// The RGB colour of a Qt colour.
TColor FromQColor(const QColor& colour);

} // namespace tintara
