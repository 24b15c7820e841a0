// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

bool isJxl(const QByteArray& head);

// Reads a JPEG XL picture with libjxl for the view. Throws PictureError or
// PictureCancelled.
DecodedPicture readJxl(QIODevice& device, const ReadContext& context);

} // namespace tintara
