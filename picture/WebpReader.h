// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

bool isWebp(const QByteArray& head);

// Reads a WebP picture with libwebp for the view. Throws PictureError or
// PictureCancelled.
DecodedPicture readWebp(QIODevice& device, const ReadContext& context);

} // namespace tintara
