// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

// Whether the first bytes are those of a JPEG.
bool isJpeg(const QByteArray& head);

// Reads a JPEG with libjpeg, decoded at the smallest DCT scale that still
// covers the view, with its EXIF orientation and its ICC profile. Throws
// PictureError or PictureCancelled.
DecodedPicture readJpeg(QIODevice& device, const ReadContext& context);

} // namespace tintara
