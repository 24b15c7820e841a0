// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureReader.h"

#include "RegularFile.h"

#include "Abandonable.h"
#include "HeifReader.h"
#include "JpegReader.h"
#include "JxlReader.h"
#include "Metafile.h"
#include "PictureFit.h"
#include "PngReader.h"
#include "QtPictureReader.h"
#include "TiffReader.h"
#include "ViewRaster.h"
#include "WebpReader.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <unistd.h>

#include <new>

namespace tintara {
namespace {

// Converted and drawn where a stop can leave the work (see runAbandonable):
// neither libwmf nor emf2svg nor Qt's SVG renderer can be stopped. A null
// image when the metafile cannot be read.
QImage drawMetafile(MetafileKind kind, const QByteArray& bytes, QSize view)
{
    const QByteArray svg = metafileToSvg(kind, bytes);
    QSvgRenderer renderer(svg);
    // An empty size must be turned away before fitPicture, which divides by a side and needs both
    // to be positive.
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // Drawn straight into its rectangle: a drawing has no pixels to shrink.
    QImage raster(view, QImage::Format_RGB888);
    // A new QImage holds undefined pixels, and whatever the drawing does not cover must show
    // white.
    raster.fill(Qt::white);
    const FitRect rect = fitPicture(size.width(), size.height(), raster.width(), raster.height());
    // A very flat or narrow drawing can round to nothing: 2000 x 1 in a view 351 wide gets a
    // height of 351 / 2000, which is 0. The view then stays white and is still a valid result.
    if (rect.width > 0 && rect.height > 0) {
        QPainter painter(&raster);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRect(rect.x, rect.y, rect.width, rect.height));
    }
    return raster;
}

QImage readMetafile(MetafileKind kind, QIODevice& device, const ReadContext& context)
{
    const QByteArray bytes = readBounded(device, MaxMetafileBytes, context);
    const QSize view = context.view();
    // The lambda holds its own copies of the kind, bytes and view, and neither the device nor the
    // context, because after a stop the work may go on when this call has already ended.
    const QImage raster =
        runAbandonable<QImage>([kind, bytes, view] { return drawMetafile(kind, bytes, view); }, context);
    if (raster.isNull())
        context.fail();
    return raster;
}

QImage readAny(QIODevice& device, const ReadContext& context)
{
    // Peeking leaves the device where it was, so the chosen reader still gets the picture from its
    // first byte.
    const QByteArray head = device.peek(64);
    // A metafile comes back already drawn at the view's size, so it skips the viewRaster step that
    // the pixel formats go through.
    if (const MetafileKind kind = metafileKindOf(head); kind != MetafileKind::None)
        return readMetafile(kind, device, context);
    DecodedPicture picture;
    // The first test that matches wins. Content that none of them knows goes to Qt's decoders,
    // which also take GIF, BMP and ICO.
    if (isJpeg(head))
        picture = readJpeg(device, context);
    else if (isPng(head))
        picture = readPng(device, context);
    else if (isTiff(head))
        picture = readTiff(device, context);
    else if (isHeif(head))
        picture = readHeif(device, context);
    else if (isWebp(head))
        picture = readWebp(device, context);
    else if (isJxl(head))
        picture = readJxl(device, context);
    else
        picture = readWithQt(device, context);
    // Takes a stop that came late in the decoding, before more work goes into the view.
    context.checkCancelled();
    return viewRaster(picture, context.view());
}

} // namespace

QImage readPicture(QIODevice& device, const QString& fileName, const ReadControl& control, QSize view)
{
    const ReadContext context(control, fileName, view);
    return asPictureError(fileName, [&] { return readAny(device, context); });
}

QImage readPictureFile(const QString& fileName, const ReadControl& control, QSize view)
{
    const int fd = openRegularFile(fileName);
    if (fd < 0)
        throw PictureError(fileName);
    QFile file;
    // With AutoCloseHandle the QFile closes the descriptor once it is open. When opening fails the
    // descriptor is still ours, so it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw PictureError(fileName);
    }
    return readPicture(file, fileName, control, view);
}

void drawPictureFile(const QString& fileName, QImage& raster)
{
    // The old raster gives the view size and the pixel format. It is assigned only after the read
    // and the conversion are done, so an exception on the way leaves it as it was.
    raster = readPictureFile(fileName, {}, raster.size()).convertToFormat(raster.format());
}

void drawPicture(QIODevice& device, const QString& fileName, QImage& raster)
{
    raster = readPicture(device, fileName, {}, raster.size()).convertToFormat(raster.format());
}

} // namespace tintara
