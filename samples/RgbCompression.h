// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace tintara {

// Sets a created compressor up for a width x height picture of three RGB
// components: libjpeg's defaults at the given quality, forced to baseline.
// It holds nothing with a destructor, so a libjpeg error may jump through it.
void setUpRgbCompression(jpeg_compress_struct& codec, int width, int height, int quality);

} // namespace tintara
