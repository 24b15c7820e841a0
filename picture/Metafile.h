// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QByteArray>

namespace tintara {

enum class MetafileKind { None, Enhanced, Windows };

// Tells a metafile by its first bytes, whatever the file is named.
MetafileKind metafileKindOf(const QByteArray& head);

// The metafile drawn as an SVG document, or an empty array when it cannot be read.
QByteArray metafileToSvg(MetafileKind kind, const QByteArray& contents);

} // namespace tintara
