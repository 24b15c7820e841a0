// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "RawImage.h"

#include <QFile>
#include <QResource>

#include <cstring>

namespace tintara {

QImage loadRawImage(const QString& path, QSize size, QImage::Format format)
{
    QImage image(size, format);
    if (image.isNull())
        return {};
    // Rows in the data are packed without padding: 10 pixels at 24 bits take 30 bytes.
    const qsizetype rowBytes = static_cast<qsizetype>(size.width()) * image.depth() / 8;
    const qsizetype expected = rowBytes * size.height();

    // An uncompressed resource is read in place; anything else through a file.
    QByteArray data;
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    else if (QFile file(path); file.open(QIODevice::ReadOnly))
        data = file.readAll();
    // A file that cannot be opened leaves data empty, so it is turned away here like one of the
    // wrong length.
    if (data.size() != expected)
        return {};
    // Copied row by row because QImage pads its scan lines to 4 bytes: a 30-byte row takes up 32
    // in the image.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), data.constData() + rowBytes * y, static_cast<std::size_t>(rowBytes));
    return image;
}

} // namespace tintara
