// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "RegionSource.h"

#include <memory>

class QIODevice;

namespace tintara {

// The rectangles of a JPEG XL picture at full resolution. Reads the header
// now; throws PictureError or PictureCancelled.
std::unique_ptr<RegionSource> openJxlRegions(std::unique_ptr<QIODevice> device, const ReadContext& context);

} // namespace tintara
