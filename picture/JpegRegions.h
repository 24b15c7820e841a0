// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "RegionSource.h"

#include <memory>

class QIODevice;

namespace tintara {

// The rectangles of a JPEG read by libjpeg, each decode only its columns
// (jpeg_crop_scanline) and its rows (jpeg_skip_scanlines above them). A
// progressive JPEG is read whole for every decode, keeping the coefficients
// of the rectangle only. Reads the header now;
// throws PictureError or PictureCancelled.
std::unique_ptr<RegionSource> openJpegRegions(std::unique_ptr<QIODevice> device, const ReadContext& context);

} // namespace tintara
