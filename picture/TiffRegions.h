// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "RegionSource.h"

#include <memory>

class QIODevice;

namespace tintara {

// The rectangles of the first page of a TIFF, read by libtiff's RGBA reading,
// which reads only the strips or tiles a rectangle meets. Reads the header
// now; throws PictureError or PictureCancelled.
std::unique_ptr<RegionSource> openTiffRegions(std::unique_ptr<QIODevice> device, const ReadContext& context);

} // namespace tintara
