// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

class QIODevice;

namespace tintara {

bool isPng(const QByteArray& head);

// Reads a PNG with libpng, every colour type and depth, transparency
// composited over white, shrunk row by row as the rows are decoded. The ICC
// profile of an iCCP chunk is kept; gAMA and cHRM are not applied. Throws
// PictureError or PictureCancelled.
DecodedPicture readPng(QIODevice& device, const ReadContext& context);

} // namespace tintara
