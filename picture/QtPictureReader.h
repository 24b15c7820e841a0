// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

// Reads what Qt's image plugins read (GIF, BMP, ICO and the rest), the first
// frame or page; of an icon its largest image. Small pictures as these
// usually are, they are decoded whole within Qt's allocation limit, then
// shrunk. Qt's decoders cannot be stopped: they run on a copy of the bytes
// (no more than MaxQtPictureBytes) where a stop can leave them. Throws
// PictureError or PictureCancelled.
DecodedPicture readWithQt(QIODevice& device, const ReadContext& context);

// The same picture decoded whole at its full size, the same way, as RGB888
// or (with transparency) RGBA8888.
QImage readQtImage(QIODevice& device, const ReadContext& context);

} // namespace tintara
