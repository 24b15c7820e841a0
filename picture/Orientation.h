// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "AreaShrinker.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tintara {

// How a picture is stored against how it is meant to be seen, as EXIF and
// TIFF number it: 1 upright, 2 mirrored across, 3 turned half round,
// 4 mirrored up-down, 5 mirrored along the main diagonal, 6 to be turned a
// quarter clockwise, 7 mirrored along the other diagonal, 8 to be turned a
// quarter anticlockwise. Anything else counts as 1.
int normalOrientation(int orientation);

// The orientation in an EXIF block (the APP1 payload after "Exif\0\0": a
// TIFF header and its first folder); 1 when there is none or it is damaged.
int exifOrientation(const QByteArray& tiff);

// The size of the upright picture.
QSize uprightSize(QSize stored, int orientation);

// Where the upright pixel p of a picture stored at `stored` size is stored
// (orientation already normal).
inline QPoint storedPoint(QPoint p, QSize stored, int orientation)
{
    const int x = p.x(), y = p.y(), w = stored.width(), h = stored.height();
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    }
    return p;
}

// The rectangle, as stored, that holds the pixels of a rectangle of the
// upright picture.
QRect storedRect(const QRect& upright, QSize stored, int orientation);

// The stored pixels turned and mirrored upright (taken as they are when
// they are upright already).
PixelImage upright(PixelImage stored, int orientation);

} // namespace tintara
