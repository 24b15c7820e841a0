#pragma once

#include <QByteArray>

namespace tintara {

enum class TMetafileKind { None, Enhanced, Windows };

// Tells a metafile by its first bytes, whatever the file is named.
TMetafileKind MetafileKindOf(const QByteArray& head);

// The metafile drawn as an SVG document, or an empty array when it cannot be read.
QByteArray MetafileToSvg(TMetafileKind kind, const QByteArray& contents);

} // namespace tintara
