// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "RegionSource.h"

#include <memory>

class QIODevice;

namespace tintara {

// The rectangles of a PNG read by libpng. Rows are decoded in order and the
// last ones kept in a window of bounded size, so that a rectangle further
// down continues where the last one ended and one beside it is served from
// the window; only a rectangle above the window starts again from the top.
// An interlaced PNG is read whole for every decode, keeping only the
// rectangle. Reads the header now; throws PictureError or PictureCancelled.
std::unique_ptr<RegionSource> openPngRegions(std::unique_ptr<QIODevice> device, const ReadContext& context);

} // namespace tintara
