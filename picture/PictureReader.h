// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "PictureLimits.h"
#include "ReadControl.h"

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace tintara {

// The size of the picture view.
constexpr QSize ViewSize(351, 270);

// Reads a picture (JPEG, PNG, TIFF, GIF, BMP, ICO, EMF, WMF, told by content,
// not name; the first frame or page, the largest image of an icon), upright
// and in sRGB, and returns the view: a raster of the view's size (RGB888),
// white, with the picture fitted into it. Large pictures are decoded at a
// reduced size where the format allows, or shrunk as they are decoded, never
// held at full size. The device may be a file or bytes in memory; fileName
// only names it in errors. Throws PictureError when the picture cannot be
// read and PictureCancelled when control.cancel was set; nothing else.
QImage readPicture(QIODevice& device, const QString& fileName, const ReadControl& control = {},
                   QSize view = ViewSize);

// The same for a file. Only a regular file is read: a named pipe or a device
// is refused without waiting for a writer.
QImage readPictureFile(const QString& fileName, const ReadControl& control = {}, QSize view = ViewSize);

// The picture drawn over the whole raster, which keeps its size; on an error
// the raster is left untouched.
void drawPictureFile(const QString& fileName, QImage& raster);
void drawPicture(QIODevice& device, const QString& fileName, QImage& raster);

} // namespace tintara
