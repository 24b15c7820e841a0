// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "RgbCompression.h"

namespace tintara {

// Fills in the input picture's description, from which libjpeg then derives its compression
// parameters.
void setUpRgbCompression(jpeg_compress_struct& codec, int width, int height, int quality)
{
    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    // Reads in_color_space and resets the quantisation tables to quality 75, so the chosen quality
    // must come after.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
}

} // namespace tintara
