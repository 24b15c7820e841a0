// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ViewRaster.h"

#include "Orientation.h"
#include "PictureFit.h"

#include <QPainter>

#include <algorithm>

namespace tintara {

QSize decodeTarget(QSize stored, int orientation, QSize view)
{
    const QSize upright = uprightSize(stored, orientation);
    const FitRect rect = fitPicture(upright.width(), upright.height(), view.width(), view.height());
    const QSize fitted = uprightSize(QSize(rect.width, rect.height), orientation); // back as stored
    return {std::clamp(fitted.width(), 1, stored.width()), std::clamp(fitted.height(), 1, stored.height())};
}

QImage viewRaster(const QImage& picture, QSize fullSize, QSize view)
{
    QImage raster(view, QImage::Format_RGB888);
    raster.fill(Qt::white);
    const FitRect rect = fitPicture(fullSize.width(), fullSize.height(), view.width(), view.height());
    if (rect.width <= 0 || rect.height <= 0)
        return raster;
    QPainter painter(&raster);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(rect.x, rect.y, rect.width, rect.height), picture);
    return raster;
}

QImage viewRaster(const DecodedPicture& picture, QSize view)
{
    const PixelImage upright = tintara::upright(picture.pixels, picture.orientation);
    return viewRaster(toSrgb(upright, picture.iccProfile, picture.inks),
                      uprightSize(picture.storedSize, picture.orientation), view);
}

} // namespace tintara
