// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

bool isTiff(const QByteArray& head);

// Reads the first page of a TIFF with libtiff, striped or tiled, any kind of
// pixels libtiff can turn to RGBA, shrunk as strips or tiles arrive; with its
// orientation tag and its ICC profile. Throws PictureError or PictureCancelled.
DecodedPicture readTiff(QIODevice& device, const ReadContext& context);

} // namespace tintara
