// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "AreaShrinker.h"
#include "IccTransform.h"
#include "ReadControl.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

namespace tintara {

// How dear it is to decode a part of a picture, which tells how much to
// decode when a part is missing.
enum class RegionAccess {
    Random,     // any rectangle at about the cost of the rows down to it
    Sequential, // rows in order: a later rectangle further down continues
    WholePass,  // every rectangle costs a pass over the whole file
};

// A picture's pixels as stored (not yet upright, in its own colour space),
// decoded a rectangle at a time. Not thread-safe: one decode at a time.
class RegionSource {
public:
    virtual ~RegionSource() = default;

    QSize storedSize;    // the full size, as stored
    int orientation = 1; // see Orientation.h
    QByteArray iccProfile;
    InkStorage inks = InkStorage::Plain;

    virtual RegionAccess access() const = 0;
    // The pixels of `area` (stored coordinates, inside the picture), 8 bits a
    // channel, grey, RGB or CMYK, transparency composited over white.
    // Throws PictureError or PictureCancelled; a source stays usable after either.
    virtual PixelImage decode(const QRect& area, const ReadContext& context) = 0;
    // The memory a decode of `area` holds besides the pixels it returns.
    virtual qint64 decodeMemory(const QRect& area) const
    {
        Q_UNUSED(area);
        return 0;
    }
};

} // namespace tintara
