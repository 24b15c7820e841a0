// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Pictures made to cost far more than their size: each is read within bounded
// memory, and a stop takes effect while it is read.
#include "CountingBuffer.h"
#include "FullResolution.h"
#include "PictureReader.h"
#include "PngChunks.h"
#include "ProcessMemory.h"
#include "StopAtFirstReport.h"
#include "TiffReader.h"
#include "UniformTiff.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <vector>
#include <fstream>
#include <string>

namespace tintara {
namespace {

using testing_support::CountingBuffer;
using testing_support::residentMb;

QByteArray Be32(quint32 v)
{
    return QByteArray::fromStdString(testing_support::be32(v));
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    return QByteArray::fromStdString(testing_support::pngChunk(type, data.toStdString()));
}

QByteArray Deflated(const QByteArray& bytes)
{
    return QByteArray::fromStdString(testing_support::deflated(bytes.toStdString()));
}

// An 8-bit RGB PNG of the picture, with the given chunks between the header and the picture data.
QByteArray Png(const QImage& picture, const QByteArray& extraChunks)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows += '\0' + QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    const QByteArray header = Be32(quint32(rgb.width())) + Be32(quint32(rgb.height())) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + extraChunks +
           PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", {});
}

QImage Solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

QImage ReadBytes(QByteArray bytes, const ReadControl& control = {})
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return readPicture(device, QStringLiteral("hostile"), control);
}

// Text chunks of 16 KB that each inflate to 16 MB: none is shown, so none may
// be inflated or kept. Measured when the picture data begins, where the
// first report comes: by then libpng has read every chunk before it.
TEST(HostilePictureTest, PngTextChunksAreNeitherInflatedNorKept)
{
    const QByteArray bomb = Deflated(QByteArray(16 << 20, 'a'));
    QByteArray zText, iText;
    for (int i = 0; i < 16; ++i) {
        zText += PngChunk("zTXt", QByteArray("Comment\0\0", 9) + bomb);
        iText += PngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + bomb);
    }
    struct Case { const char* name; QByteArray chunks; };
    const Case cases[] = {{"zTXt", zText}, {"iTXt", iText}, {"both", zText + iText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray png = Png(Solid(40, 30, QColor(200, 30, 60)), c.chunks);
        const double before = residentMb();
        double added = -1;
        ReadControl watching;
        watching.progress = [&](double) {
            if (added < 0)
                added = residentMb() - before;
        };
        const QImage view = ReadBytes(png, watching);
        EXPECT_EQ(view.pixelColor(175, 135), QColor(200, 30, 60));
        EXPECT_GE(added, 0);
        EXPECT_LT(added, 64) << "MB held while the picture data is read";
        // A stop asked at the first report ends the read.
        testing_support::StopAtFirstReport stopping;
        EXPECT_THROW(ReadBytes(png, stopping.control()), PictureCancelled);
    }
}

// An eXIf chunk holding only an orientation, big-endian or little-endian.
QByteArray ExifChunk(int orientation, bool little)
{
    QByteArray tiff = little ? QByteArray("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18)
                             : QByteArray("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18);
    tiff += little ? QByteArray(1, char(orientation)) + QByteArray(3, '\0') : QByteArray(1, '\0') + char(orientation) +
                                                                                  QByteArray(2, '\0');
    tiff += QByteArray(4, '\0');
    return PngChunk("eXIf", tiff);
}

// A PNG's EXIF orientation is applied as a JPEG's is. The stored picture is
// 80 x 40 of four quadrants; the table says, by hand from what each
// orientation means, which stored quadrant shows upright at top left, top
// right, bottom left and bottom right.
TEST(HostilePictureTest, PngExifOrientationIsApplied)
{
    const QColor colours[4] = {QColor(220, 20, 20), QColor(20, 200, 20), QColor(20, 20, 220), QColor(230, 230, 20)};
    QImage stored(80, 40, QImage::Format_RGB888);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            stored.setPixelColor(x, y, colours[(x >= 40 ? 1 : 0) + (y >= 20 ? 2 : 0)]);
    struct Case { int orientation; int quadrants[4]; };
    const Case cases[] = {
        {1, {0, 1, 2, 3}}, {2, {1, 0, 3, 2}}, {3, {3, 2, 1, 0}}, {4, {2, 3, 0, 1}},
        {5, {0, 2, 1, 3}}, {6, {2, 0, 3, 1}}, {7, {3, 1, 2, 0}}, {8, {1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        for (const bool little : {false, true}) {
            SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << (little ? " II" : " MM"));
            const QImage view = ReadBytes(Png(stored, ExifChunk(c.orientation, little)));
            // The upright picture is 80 x 40 or 40 x 80, fitted into 351 x 270 about its middle.
            const bool turned = c.orientation >= 5;
            const int halfWidth = turned ? 67 : 175, halfHeight = turned ? 135 : 87;
            const QPoint corners[4] = {{175 - halfWidth / 2, 135 - halfHeight / 2},
                                       {175 + halfWidth / 2, 135 - halfHeight / 2},
                                       {175 - halfWidth / 2, 135 + halfHeight / 2},
                                       {175 + halfWidth / 2, 135 + halfHeight / 2}};
            for (int q = 0; q < 4; ++q)
                EXPECT_EQ(view.pixelColor(corners[q]), colours[c.quadrants[q]]) << "quadrant " << q;
            // Outside the upright picture the view is white.
            EXPECT_EQ(view.pixelColor(turned ? 20 : 175, turned ? 135 : 20), QColor(Qt::white));
            // At full resolution the picture is upright the same way.
            const QSize upright = turned ? QSize(40, 80) : QSize(80, 40);
            const auto picture = FullResolutionPicture::open(Png(stored, ExifChunk(c.orientation, little)),
                                                             QStringLiteral("exif.png"));
            ASSERT_EQ(picture->size(), upright);
            const QImage whole = picture->region(QRect(QPoint(0, 0), upright));
            ASSERT_EQ(whole.size(), upright);
            const int w = upright.width(), h = upright.height();
            const QPoint pixels[4] = {{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}};
            for (int q = 0; q < 4; ++q)
                EXPECT_EQ(whole.pixelColor(pixels[q]), colours[c.quadrants[q]]) << "full resolution, quadrant " << q;
        }
    }
}

enum class TiffLayout { OneStrip, Tiles };

// A TIFF of one grey level (or white, for CCITT), in one strip or in tiles
// 16 wide and 1024 high: its bytes.
QByteArray UniformTiff(const QString& path, quint32 width, quint32 height, quint16 compression, TiffLayout layout)
{
    const bool written = testing_support::writeUniformTiff(
        path, {.width = width, .height = height, .compression = compression, .tiled = layout == TiffLayout::Tiles});
    EXPECT_TRUE(written);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Each strip and each tile is decoded once, however the rows are banded: the
// file is read about once (libtiff reads a strip's bytes anew when it decodes
// it anew), and a stop asked while the only strip is read ends the read.
TEST(HostilePictureTest, TiffStripsAndTilesAreDecodedOnce)
{
    QTemporaryDir folder;
    struct Case { const char* name; quint32 width, height; quint16 compression; TiffLayout layout; int grey; };
    const Case cases[] = {
        {"g4-one-strip.tif", 10799, 6000, COMPRESSION_CCITTFAX4, TiffLayout::OneStrip, 255},
        {"grey-one-strip.tif", 1024, 40000, COMPRESSION_ADOBE_DEFLATE, TiffLayout::OneStrip, 90},
        {"grey-narrow-tiles.tif", 1u << 16, 1024, COMPRESSION_ADOBE_DEFLATE, TiffLayout::Tiles, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = UniformTiff(folder.filePath(QLatin1String(c.name)), c.width, c.height, c.compression,
                                       c.layout);
        CountingBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        const QImage view = readPicture(device, QLatin1String(c.name));
        EXPECT_EQ(view.pixelColor(175, 135), QColor(c.grey, c.grey, c.grey));
        EXPECT_LT(device.bytesRead, 3 * bytes.size() + 65536);
        testing_support::StopAtFirstReport stopping;
        CountingBuffer again(&bytes);
        again.open(QIODevice::ReadOnly);
        EXPECT_THROW(readPicture(again, QLatin1String(c.name), stopping.control()), PictureCancelled);
        EXPECT_LE(stopping.reportsAfterCancel(), 1);
    }
}

// A band of rows is never larger than its bound, for the widest pictures too.
TEST(HostilePictureTest, TiffBandsKeepTheirBound)
{
    struct Case { qint64 width; std::size_t storedRowBytes; uint32_t block; };
    const Case cases[] = {
        {1, 0, 1},           {1, 1, 4},           {4000, 12000, 1},         {4000, 0, 4},
        {1 << 20, 0, 1},     {1 << 20, 0, 4},     {1 << 20, 1 << 20, 1},    {1 << 20, 8u << 20, 1},
        {(1 << 20) - 1, 3u << 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.storedRowBytes << " stored, block " << c.block);
        const uint32_t rows = bandRows(c.width, c.storedRowBytes, c.block);
        EXPECT_GE(rows, c.block);
        EXPECT_EQ(rows % c.block, 0u);
        EXPECT_LE(rows * (std::size_t(c.width) * 4 + c.storedRowBytes), TiffBandBytes);
    }
}

// What reading a 2^20-pixel-wide TIFF holds at most, measured at every
// report: rows summed by the shrinker (36 MB at this width) and a band.
TEST(HostilePictureTest, TheWidestTiffReadsWithinItsBands)
{
    QTemporaryDir folder;
    QByteArray bytes = UniformTiff(folder.filePath(QStringLiteral("wide.tif")), 1u << 20, 64,
                                   COMPRESSION_ADOBE_DEFLATE, TiffLayout::OneStrip);
    const double before = residentMb();
    double most = 0;
    ReadControl watching;
    watching.progress = [&](double) { most = std::max(most, residentMb() - before); };
    EXPECT_NO_THROW(ReadBytes(bytes, watching)); // a line too thin to show in the view
    EXPECT_LT(most, 80) << "MB held";
}

} // namespace
} // namespace tintara
