// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "QtPictureReader.h"

#include "Abandonable.h"
#include "OverWhite.h"
#include "PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace tintara {
namespace {

// The index of an icon's largest image (by area, then by colour depth), from
// the icon's directory; 0 when it is no icon or the directory is damaged.
int largestIconImage(QIODevice& device)
{
    const QByteArray head = device.peek(6);
    if (head.size() < 6 || qFromLittleEndian<quint16>(head.constData()) != 0 ||
        qFromLittleEndian<quint16>(head.constData() + 2) != 1)
        return 0;
    const int count = qFromLittleEndian<quint16>(head.constData() + 4);
    const QByteArray directory = device.peek(6 + 16 * qint64(count));
    int best = 0;
    qint64 bestArea = -1;
    int bestDepth = -1;
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= directory.size(); ++i) {
        const char* entry = directory.constData() + 6 + 16 * i;
        // A stored 0 means 256.
        const int width = static_cast<uchar>(entry[0]) ? static_cast<uchar>(entry[0]) : 256;
        const int height = static_cast<uchar>(entry[1]) ? static_cast<uchar>(entry[1]) : 256;
        const int depth = qFromLittleEndian<quint16>(entry + 6);
        const qint64 area = qint64(width) * height;
        if (area > bestArea || (area == bestArea && depth > bestDepth)) {
            best = i;
            bestArea = area;
            bestDepth = depth;
        }
    }
    return best;
}

// Decodes the chosen image of the bytes, within Qt's allocation limit; a
// null image when they cannot be read. Owns all it uses: it may outlive the read.
QImage decodeWithQt(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const int iconImage = largestIconImage(device);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(MaxQtDecodeMegabytes);
    if (!reader.canRead())
        return {};
    const QSize declared = reader.size();
    if (declared.isValid() && (declared.width() <= 0 || declared.height() <= 0 ||
                               declared.width() > MaxDeclaredSide || declared.height() > MaxDeclaredSide ||
                               qint64(declared.width()) * declared.height() > MaxDeclaredPixels))
        return {};
    if (iconImage > 0 && !reader.jumpToImage(iconImage))
        return {};
    // Converted here too: a whole-picture conversion cannot be stopped either.
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return image;
}

} // namespace

QImage readQtImage(QIODevice& device, const ReadContext& context)
{
    // Qt's decoders cannot be stopped: they run where a stop can leave them,
    // on bytes of their own.
    const QByteArray bytes = readBounded(device, MaxQtPictureBytes, context);
    QImage image = runAbandonable<QImage>([bytes] { return decodeWithQt(bytes); }, context);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        context.fail();
    context.checkCancelled();
    return image;
}

DecodedPicture readWithQt(QIODevice& device, const ReadContext& context)
{
    QImage image = readQtImage(device, context);
    DecodedPicture picture;
    picture.storedSize = image.size();
    const QSize target = decodeTarget(image.size(), 1, context.view());
    AreaShrinker shrinker(image.size(), target, 3, 255);
    const bool alpha = image.format() == QImage::Format_RGBA8888;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        if (alpha)
            compositeOverWhite(row, static_cast<std::size_t>(image.width()), 3, 255);
        shrinker.addRow(y, row);
        if (y % 64 == 0)
            context.checkCancelled();
    }
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
