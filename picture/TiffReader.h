// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

#include <cstddef>
#include <cstdint>

class QIODevice;

namespace tintara {

bool isTiff(const QByteArray& head);

// Reads the first page of a TIFF with libtiff, striped or tiled, any kind of
// pixels libtiff can turn to RGBA (plain grey and bilevel taken as stored),
// shrunk as strips or tiles arrive; with its orientation tag and its ICC
// profile. Throws PictureError or PictureCancelled.
DecodedPicture readTiff(QIODevice& device, const ReadContext& context);

// Rows are converted in bands of at most this many bytes.
constexpr std::size_t TiffBandBytes = std::size_t(16) << 20;

// How many rows of a picture `width` pixels wide make a band: each row costs
// its RGBA pixels and storedRowBytes more; a multiple of block (the rows of
// a block of chroma) and at least one block.
uint32_t bandRows(qint64 width, std::size_t storedRowBytes, uint32_t block);

} // namespace tintara
