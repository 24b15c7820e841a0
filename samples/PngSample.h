// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourSample.h"

#include <stdexcept>
#include <vector>

namespace tintara {

// An error of libpng, carrying its message.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Encodes a width x height picture of one colour as an 8-bit RGB PNG without
// interlacing, with libpng's default compression. PNG is lossless: every pixel
// decodes to the colour exactly, which a JPEG cannot promise.
std::vector<unsigned char> encodePngColourSample(Rgb colour, int width = SampleWidth, int height = SampleHeight);

} // namespace tintara
