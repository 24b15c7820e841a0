// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourSample.h"
#include "PictureFit.h"
#include "PictureReader.h"
#include "StopAtFirstReport.h"
#include "StreamedPng.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>
#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace tintara {
namespace {

constexpr QSize View(351, 270);

TEST(PictureFitTest, WorkedRectangles)
{
    struct Case { int w, h; FitRect rect; };
    const Case cases[] = {
        {640, 480, {0, 3, 351, 263}},   {480, 640, {74, 0, 202, 270}},  {500, 500, {40, 0, 270, 270}},
        {351, 270, {0, 0, 351, 270}},   {702, 540, {0, 0, 351, 270}},   {1920, 1080, {0, 36, 351, 197}},
        {1080, 1920, {99, 0, 152, 270}}, {2, 1, {0, 47, 351, 176}},     {1, 12, {164, 0, 22, 270}},
        {300, 290, {0, -34, 351, 339}}, {100, 78, {0, -2, 351, 274}},   {1000, 1, {0, 135, 351, 0}},
        {1, 1, {40, 0, 270, 270}},       {40, 30, {0, 3, 351, 263}},
    };
    for (const Case& c : cases) {
        const FitRect got = fitPicture(c.w, c.h, View.width(), View.height());
        EXPECT_EQ(got, c.rect) << c.w << " x " << c.h << " gave (" << got.x << ", " << got.y << ", " << got.width
                               << ", " << got.height << ")";
    }
}

// Writes a PNG of one colour, 8 or 16 bits a channel.
void WriteSolidPng(const QString& path, int width, int height, QRgb colour, int depth = 8)
{
    const int bytes = depth / 8;
    std::string row(3 * bytes * static_cast<std::size_t>(width), '\0');
    for (int x = 0; x < width; ++x) {
        const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
        for (int c = 0; c < 3; ++c)
            for (int b = 0; b < bytes; ++b)
                row[(3 * x + c) * bytes + b] = char(channels[c]); // 16 bits: the value times 257
    }
    testing_support::writeStreamedPng(path, width, height, depth, 2, row);
}

// Writes a TIFF of one colour with libtiff, deflated, in strips of 16 rows
// or in 256 x 256 tiles; 8 or 16 bits a channel.
void WriteSolidTiff(const QString& path, int width, int height, QRgb colour, int depth, bool tiled)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, depth);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_ZIPQUALITY, 1);
    const int rows = tiled ? 256 : 16;
    const int columns = tiled ? 256 : width;
    if (tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 256);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 256);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rows);
    }
    const int bytes = depth / 8;
    std::vector<unsigned char> block(std::size_t(columns) * rows * 3 * bytes);
    for (std::size_t i = 0; i < block.size() / bytes; ++i) {
        const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
        for (int b = 0; b < bytes; ++b)
            block[i * bytes + b] = static_cast<unsigned char>(channels[i % 3]);
    }
    if (tiled) {
        for (int y = 0; y < height; y += 256)
            for (int x = 0; x < width; x += 256)
                TIFFWriteTile(tiff, block.data(), x, y, 0, 0);
    } else {
        for (int strip = 0; strip * rows < height; ++strip)
            TIFFWriteEncodedStrip(tiff, strip, block.data(),
                                  tmsize_t(std::min(rows, height - strip * rows)) * width * 3 * bytes);
    }
    TIFFClose(tiff);
}

void WriteSolidJpeg(const QString& path, int width, int height, Rgb colour)
{
    const std::vector<unsigned char> bytes = encodeColourSample(colour, width, height);
    std::ofstream(path.toStdString(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(PictureReaderTest, LargePhotosOpenAtAReducedSize)
{
    QTemporaryDir folder;
    enum Kind { Jpeg, Png, Png16, Tiff, TiffTiled, Tiff16 };
    struct Case { const char* name; int width, height; Kind kind; };
    // Qt's own readers refuse the 16-bit PNG (over its 128 MB limit) and the TIFFs (decoded whole).
    const Case cases[] = {
        {"48mp.jpg", 8000, 6000, Jpeg},     {"72mp.jpg", 12000, 6000, Jpeg},
        {"48mp.png", 8000, 6000, Png},      {"72mp.png", 6000, 12000, Png},
        {"24mp-16.png", 6000, 4000, Png16}, {"48mp.tif", 8000, 6000, Tiff},
        {"48mp-tiled.tif", 6000, 8000, TiffTiled}, {"24mp-16.tif", 6000, 4000, Tiff16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        switch (c.kind) {
        case Jpeg: WriteSolidJpeg(path, c.width, c.height, {20, 140, 220}); break;
        case Png: WriteSolidPng(path, c.width, c.height, qRgb(20, 140, 220)); break;
        case Png16: WriteSolidPng(path, c.width, c.height, qRgb(20, 140, 220), 16); break;
        case Tiff: WriteSolidTiff(path, c.width, c.height, qRgb(20, 140, 220), 8, false); break;
        case TiffTiled: WriteSolidTiff(path, c.width, c.height, qRgb(20, 140, 220), 8, true); break;
        case Tiff16: WriteSolidTiff(path, c.width, c.height, qRgb(20, 140, 220), 16, false); break;
        }
        QImage raster(View, QImage::Format_RGB888);
        raster.fill(Qt::black);
        ASSERT_NO_THROW(drawPictureFile(path, raster));
        const QColor middle = raster.pixelColor(175, 135);
        EXPECT_NEAR(middle.red(), 20, 3);
        EXPECT_NEAR(middle.green(), 140, 3);
        EXPECT_NEAR(middle.blue(), 220, 3);
        // Outside the fitted rectangle the view is white.
        const FitRect rect = fitPicture(c.width, c.height, View.width(), View.height());
        EXPECT_EQ(raster.pixelColor(rect.x > 0 ? 0 : 175, rect.y > 0 ? 0 : 135), QColor(Qt::white));
        QFile::remove(path);
    }
}

// A little-endian TIFF of 8-bit RGB whose header declares width x height
// pixels, with one strip of a few bytes.
QByteArray DeclaredTiff(quint32 width, quint32 height)
{
    QByteArray tiff("II*\0", 4);
    const auto u16 = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&tiff, &u16](quint32 v) { u16(quint16(v & 0xFFFF)), u16(quint16(v >> 16)); };
    u32(8);
    const struct { quint16 tag, type; quint32 value; } entries[] = {
        {256, 4, width}, {257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 2},
        {273, 4, 8 + 2 + 9 * 12 + 4}, {277, 3, 3}, {278, 4, height}, {279, 4, 12},
    };
    u16(9);
    for (const auto& e : entries) {
        u16(e.tag), u16(e.type), u32(1);
        if (e.type == 3)
            u16(quint16(e.value)), u16(0);
        else
            u32(e.value);
    }
    u32(0);
    tiff.append(12, char(0x80));
    return tiff;
}

QByteArray FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(TINTARA_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(PictureReaderTest, DeclaredSizesAreBoundedBeforeDecoding)
{
    // A JPEG whose frame header declares 65500 x 65500 pixels.
    QByteArray jpeg;
    {
        const std::vector<unsigned char> bytes = encodeColourSample({1, 2, 3}, 16, 16);
        jpeg = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    jpeg[sof + 5] = char(0xFF), jpeg[sof + 6] = char(0xDC); // height
    jpeg[sof + 7] = char(0xFF), jpeg[sof + 8] = char(0xDC); // width
    // A PNG header declaring 100000 x 100000 pixels, with a valid checksum.
    QByteArray png = FixtureBytes("png-rgb-8.png");
    png.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
    const quint32 crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    png.replace(29, 4, QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0')));
    // The message says which bound the picture is too large for.
    const char* tooManyPixels = "is too large to open: it has more than 1,073 million pixels.";
    struct Case { const char* name; QByteArray bytes; const char* said; };
    const Case cases[] = {
        {"huge.jpg", jpeg, tooManyPixels},
        {"huge.png", png, tooManyPixels},
        {"huge.tif", DeclaredTiff(100000, 100000), tooManyPixels},
        // few pixels, but a row too long to buffer
        {"wide.tif", DeclaredTiff(1u << 21, 1), "is too large to open: a side is longer than 1,048,576 pixels."},
        {"empty.tif", DeclaredTiff(0, 10), "could not be opened as a picture."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.bytes;
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        QImage raster(View, QImage::Format_RGB888);
        raster.fill(Qt::black);
        try {
            drawPicture(device, QString::fromLatin1(c.name), raster);
            ADD_FAILURE() << "read";
        } catch (const PictureError& e) {
            EXPECT_TRUE(std::string_view(e.what()).ends_with(c.said)) << e.what();
            EXPECT_TRUE(std::string_view(e.what()).find(c.name) != std::string_view::npos) << e.what();
        }
        EXPECT_EQ(raster.pixelColor(10, 10), QColor(Qt::black));
    }
    // The same header with a sensible size is read: the refusal above is the size's.
    QByteArray small = DeclaredTiff(2, 2);
    QBuffer device(&small);
    device.open(QIODevice::ReadOnly);
    EXPECT_NO_THROW(readPicture(device, QStringLiteral("small.tif")));
}

// The clipboard hands pictures over as bytes: they read as the file does.
TEST(PictureReaderTest, BytesInMemoryReadAsTheirFile)
{
    for (const char* name : {"photo-AdobeRGB1998-orientation-6.jpg", "png-rgb-16-trns.png", "tiff-tiled.tif",
                             "quadrants.gif", "quadrants.emf"}) {
        SCOPED_TRACE(name);
        QByteArray bytes = FixtureBytes(name);
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        EXPECT_EQ(readPicture(device, QStringLiteral("clipboard image")),
                  readPictureFile(QStringLiteral(TINTARA_FIXTURES "/") + QLatin1String(name)));
    }
}

// Found by fuzzing: a profile that gives no transform, then another profile.
TEST(PictureReaderTest, AProfileThatDoesNotFitThePixelsIsIgnored)
{
    QByteArray unfit = FixtureBytes("photo-AdobeRGB1998.jpg");
    const qsizetype icc = unfit.indexOf(QByteArray("ICC_PROFILE\0", 12));
    ASSERT_GT(icc, 0);
    const qsizetype space = icc + 14 + 16; // after the chunk numbers, the profile's colour space
    ASSERT_EQ(unfit.mid(space, 4), "RGB ");
    unfit.replace(space, 4, "GRAY");
    QBuffer device(&unfit);
    device.open(QIODevice::ReadOnly);
    // Taken as sRGB, as if it had no profile.
    EXPECT_EQ(readPicture(device, QStringLiteral("unfit.jpg")),
              readPictureFile(QStringLiteral(TINTARA_FIXTURES "/photo.jpg")));
    for (const char* tagged : {"photo-ProPhotoRGB.jpg", "photo-AdobeRGB1998.jpg"})
        EXPECT_NO_THROW(readPictureFile(QStringLiteral(TINTARA_FIXTURES "/") + QLatin1String(tagged))) << tagged;
}

TEST(PictureReaderTest, CancellingStopsEveryReaderAndProgressAdvances)
{
    QTemporaryDir folder;
    const QString jpeg = folder.filePath(QStringLiteral("big.jpg"));
    const QString png = folder.filePath(QStringLiteral("big.png"));
    const QString interlaced = folder.filePath(QStringLiteral("interlaced.png"));
    const QString tiff = folder.filePath(QStringLiteral("big.tif"));
    const QString tiled = folder.filePath(QStringLiteral("tiled.tif"));
    WriteSolidJpeg(jpeg, 4000, 3000, {200, 10, 10});
    WriteSolidPng(png, 4000, 3000, qRgb(200, 10, 10));
    QFile::copy(QStringLiteral(TINTARA_FIXTURES "/png-rgba-16-interlaced.png"), interlaced);
    WriteSolidTiff(tiff, 4000, 3000, qRgb(200, 10, 10), 8, false);
    WriteSolidTiff(tiled, 4000, 3000, qRgb(200, 10, 10), 16, true);
    for (const QString& path : {jpeg, png, interlaced, tiff, tiled}) {
        SCOPED_TRACE(path.toStdString());
        // Reported fractions only grow, between 0 and 1.
        std::vector<double> reported;
        ReadControl watching;
        watching.progress = [&reported](double f) { reported.push_back(f); };
        EXPECT_NO_THROW(readPictureFile(path, watching));
        ASSERT_FALSE(reported.empty());
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
        EXPECT_GE(reported.front(), 0.0);
        EXPECT_LE(reported.back(), 1.0);
        // Asked to stop on the first report, while decoding: it stops, with its own outcome.
        testing_support::StopAtFirstReport stopping;
        EXPECT_THROW(readPictureFile(path, stopping.control()), PictureCancelled);
        EXPECT_LE(stopping.reportsAfterCancel(), 1);
    }
}

// Bytes read through a device that is neither a file nor a buffer: no second
// reader of them can be had, so a tiled TIFF is read on one thread.
class PlainDevice : public QIODevice {
public:
    explicit PlainDevice(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::clamp<qint64>(m_bytes.size() - pos(), 0, most);
        std::copy_n(m_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// Tiled TIFFs are read in two halves on two threads from a file or from
// memory, and whole on one thread from other devices: the view is the same
// to the last bit either way (odd numbers of tiles across, bilevel and grey,
// RGB and 16-bit, a target column shared by the halves).
TEST(PictureReaderTest, TiledTiffsReadAlikeOnOneThreadAndOnTwo)
{
    QTemporaryDir folder;
    const QString wide = folder.filePath(QStringLiteral("wide-tiled.tif"));
    WriteSolidTiff(wide, 4000, 3000, qRgb(200, 10, 10), 16, true);
    for (const QString& path :
         {wide, QStringLiteral(TINTARA_FIXTURES "/tiff-tiled.tif"), QStringLiteral(TINTARA_FIXTURES "/detail-tiled.tif"),
          QStringLiteral(TINTARA_FIXTURES "/detail-grey-tiled.tif"), QStringLiteral(TINTARA_FIXTURES "/detail-fax-tiled.tif")}) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        PlainDevice plain(bytes);
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        const QImage oneThread = readPicture(plain, path);
        QBuffer buffer;
        buffer.setData(bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(readPicture(buffer, path), oneThread);
        EXPECT_EQ(readPictureFile(path), oneThread);
    }
}

TEST(PictureReaderTest, OnlyRegularFilesAreOpenedByTheirWholeName)
{
    QTemporaryDir folder;
    // A named pipe with no writer: opening it must not wait for one.
    const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_THROW(readPictureFile(pipe), PictureError);
    // A name with a NUL in it: the system would open the file named by its
    // first part, which exists; the error names the whole name.
    const QString existing = folder.filePath(QStringLiteral("photo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TINTARA_FIXTURES "/quadrants.png"), existing));
    const QString withNul = existing + QChar(0) + QStringLiteral("x.png");
    try {
        readPictureFile(withNul);
        ADD_FAILURE() << "read a file by part of its name";
    } catch (const PictureError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("The file \"") + existing +
                                                   QStringLiteral("%00x.png\" could not be opened as a picture."));
    }
}

} // namespace
} // namespace tintara
