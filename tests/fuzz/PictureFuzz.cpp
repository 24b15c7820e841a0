// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// libFuzzer target over the picture reader: any bytes, as a file's content,
// read into the view, through every reader (JPEG, PNG, TIFF, the Qt formats,
// metafiles), the shrinking, orientation and colour management. Reading may
// fail, but only with PictureError. Seeds: tests/fuzz/corpus/.
#include "PictureReader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv); // fonts for metafiles with text
    // Qt's complaints about damaged input would cost more time than the reading.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A few bytes of GIF or BMP can declare a canvas that Qt fills whole,
    // up to its limit of 128 MB: legitimate, but slow enough under the
    // sanitizers to starve the search. Our own readers never allocate by it.
    QImageReader::setAllocationLimit(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImage raster(351, 270, QImage::Format_RGB888);
    try {
        tintara::drawPicture(device, QStringLiteral("fuzz input"), raster);
    } catch (const tintara::PictureError&) {
    }
    return 0;
}
