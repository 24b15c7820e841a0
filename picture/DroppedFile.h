#pragma once

#include <QString>

namespace tintara {

// The extension of a file name, lower-cased in ASCII: from the last dot that
// stands after the last folder separator to the end, dot included; empty
// when there is no such dot.
QString LowerExtensionOf(const QString& fileName);

// Whether a file dropped on the window is taken as a picture: its extension
// is one of the accepted four- or five-character ones.
bool IsDroppablePictureName(const QString& fileName);

} // namespace tintara
