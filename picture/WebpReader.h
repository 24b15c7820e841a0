// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ViewRaster.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

namespace tintara {

bool isWebp(const QByteArray& head);

// Reads a WebP picture with libwebp for the view. Throws PictureError or
// PictureCancelled.
DecodedPicture readWebp(QIODevice& device, const ReadContext& context);

// What the view reader and the full-resolution reader share.
namespace webp {

// Where a WebP file's picture is, read from its chunk headers.
struct Layout {
    QSize canvas;
    QRect frame;        // where the decoded pixels lie on the canvas: all of it but for an animation's first frame
    qint64 start = 0;   // the bytes libwebp decodes: the file, or the first frame's chunks
    qint64 length = 0;
    bool alpha = false; // the decoded pixels have transparency
    bool lossless = false;
    int orientation = 1;
    QByteArray iccProfile;
};

// Reads the chunk headers (and the ICC and EXIF chunks) from the start of
// the device, checking the declared size before anything large is read.
Layout readLayout(QIODevice& device, const ReadContext& context);

// Decodes the part `crop` of the frame (frame coordinates) at full
// resolution, feeding libwebp the file a chunk at a time so that a stop is
// seen between chunks, and hands each row of it to `sink` as soon as it is
// decoded, in order: y from 0, crop.width() pixels of RGB composited over
// white. Holds the bytes read and a band of rows, besides libwebp's own
// memory (a lossless picture's pixels, whole).
using RowSink = std::function<void(int y, const std::uint8_t* rgb)>;
void decodeRows(QIODevice& device, const Layout& layout, const QRect& crop, const ReadContext& context,
                const RowSink& sink);

} // namespace webp

} // namespace tintara
