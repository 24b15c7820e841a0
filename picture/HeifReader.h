// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

bool isHeif(const QByteArray& head);

// Reads a HEIF (HEIC) and AVIF picture with libheif for the view. Throws PictureError or
// PictureCancelled.
DecodedPicture readHeif(QIODevice& device, const ReadContext& context);

} // namespace tintara
