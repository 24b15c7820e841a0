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
// shrunk. Throws PictureError.
DecodedPicture readWithQt(QIODevice& device, const ReadContext& context);

// The same picture decoded whole at its full size, as Qt hands it over.
QImage readQtImage(QIODevice& device, const ReadContext& context);

} // namespace tintara
