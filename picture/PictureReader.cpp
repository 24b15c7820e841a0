#include "PictureReader.h"

#include "Metafile.h"
#include "PictureFit.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace tintara {
namespace {

// The view is cleared to white, then the picture is drawn into the rectangle
// (parts outside the raster are cut off; an empty rectangle draws nothing).
void clearAndDraw(QImage& raster, const FitRect& rect, const std::function<void(QPainter&, const QRect&)>& draw)
{
    raster.fill(Qt::white);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    QPainter painter(&raster);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRect(rect.x, rect.y, rect.width, rect.height));
}

void drawMetafile(MetafileKind kind, QIODevice& device, const QString& fileName, QImage& raster)
{
    if (device.size() > MaxMetafileBytes)
        throw PictureError(fileName);
    const QByteArray svg = metafileToSvg(kind, device.readAll());
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        throw PictureError(fileName);
    const FitRect rect = fitPicture(size.width(), size.height(), raster.width(), raster.height());
    clearAndDraw(raster, rect, [&renderer](QPainter& painter, const QRect& target) { renderer.render(&painter, target); });
}

// libpng allocates each chunk at the length it declares before reading it,
// so a few hundred damaged bytes could claim gigabytes. Every chunk of a PNG
// must fit in the file; a PNG whose chunks do not is damaged and refused.
bool pngChunksFitTheFile(QIODevice& device)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (device.peek(8) != signature || device.isSequential())
        return true;
    const qint64 start = device.pos();
    const qint64 size = device.size() - start;
    bool fits = true;
    for (qint64 at = 8; at < size;) {
        if (!device.seek(start + at) || size - at < 12) {
            fits = false;
            break;
        }
        const QByteArray header = device.read(8);
        if (header.size() != 8 || qFromBigEndian<quint32>(header.constData()) > size - at - 12) {
            fits = false;
            break;
        }
        const qint64 length = qFromBigEndian<quint32>(header.constData());
        if (header.mid(4, 4) == "IEND")
            break;
        at += 12 + length;
    }
    device.seek(start);
    return fits;
}

void drawRasterPicture(QIODevice& device, const QString& fileName, QImage& raster)
{
    if (!pngChunksFitTheFile(device))
        throw PictureError(fileName);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        throw PictureError(fileName);
    const QSize declared = reader.size();
    if (declared.isValid() && declared.isEmpty())
        throw PictureError(fileName);
    if (declared.isValid() && qint64(declared.width()) * declared.height() > MaxDeclaredPixels)
        throw PictureError(fileName);

    if (declared.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // Decode at the size it is drawn at: JPEG through the codec's DCT
        // scaling, PNG row by row; never full size just to be shrunk.
        const FitRect rect = fitPicture(declared.width(), declared.height(), raster.width(), raster.height());
        const QSize drawn(std::max(rect.width, 1), std::max(rect.height, 1));
        if (drawn.width() < declared.width() && drawn.height() < declared.height())
            reader.setScaledSize(drawn);
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        throw PictureError(fileName);
    // The picture's own size decides the fit, even when it was decoded smaller.
    const QSize size = declared.isValid() ? declared : picture.size();
    const FitRect rect = fitPicture(size.width(), size.height(), raster.width(), raster.height());
    clearAndDraw(raster, rect, [&picture](QPainter& painter, const QRect& target) { painter.drawImage(target, picture); });
}

} // namespace

PictureError::PictureError(const QString& fileName)
    : std::runtime_error(QStringLiteral("The file \"%1\" could not be opened as a picture.").arg(fileName).toStdString())
{
}

void drawPictureFile(const QString& fileName, QImage& raster)
{
    if (!QFileInfo(fileName).isFile())
        throw PictureError(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(fileName);
    drawPicture(file, fileName, raster);
}

void drawPicture(QIODevice& device, const QString& fileName, QImage& raster)
{
    if (const MetafileKind kind = metafileKindOf(device.peek(64)); kind != MetafileKind::None)
        drawMetafile(kind, device, fileName, raster);
    else
        drawRasterPicture(device, fileName, raster);
}

} // namespace tintara
