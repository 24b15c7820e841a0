// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "AreaShrinker.h"
#include "IccTransform.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tintara {

// A picture as a reader hands it over: decoded at a reduced size, still as
// stored (not yet upright) and in its own colour space.
struct DecodedPicture {
    PixelImage pixels;
    QSize storedSize;    // the full size, as stored
    int orientation = 1; // see Orientation.h
    QByteArray iccProfile;
    InkStorage inks = InkStorage::Plain;
};

// The size, as stored, that a picture is decoded into: that of its fitted
// rectangle in the view, never larger than the picture itself.
QSize decodeTarget(QSize stored, int orientation, QSize view);

// The finished view: white, with the picture, upright and in sRGB, drawn into
// its fitted rectangle (enlarged smoothly when it is smaller).
QImage viewRaster(const DecodedPicture& picture, QSize view);

// The same for a picture already upright and in sRGB whose full size is fullSize.
QImage viewRaster(const QImage& picture, QSize fullSize, QSize view);

} // namespace tintara
