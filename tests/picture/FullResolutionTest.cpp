// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Rectangles of pictures at full resolution against the reference tools'
// decoding of the whole picture, cut to the same rectangle: libjpeg's djpeg,
// libpng (png-reference), libtiff's tiff2rgba, lcms2's jpgicc and tificc,
// ImageMagick's -auto-orient.
#include "Fixtures.h"
#include "FullResolution.h"
#include "ProcessMemory.h"
#include "ReferenceDecoding.h"
#include "RgbCompression.h"
#include "StreamedPng.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace tintara {
namespace {

using testing_support::Fixtures;
using testing_support::fixture;
using testing_support::statusKb;

// The rectangles read of a W x H picture: the corners (bottom right included),
// ones across the edges of JPEG blocks and cache tiles, single pixels, a
// band, one sticking out of the picture (read cut to it), and all of it.
std::vector<QRect> placesIn(QSize size)
{
    const int w = size.width(), h = size.height();
    return {
        {0, 0, 15, 15},          {w - 15, 0, 15, 15},    {0, h - 15, 15, 15},     {w - 15, h - 15, 15, 15},
        {w - 1, h - 1, 1, 1},    {0, 0, 1, 1},           {13, 7, 1, 1},           {w / 2 - 9, h / 2 - 5, 17, 11},
        {5, 9, 64, 64},          {w - 70, h - 40, 64, 33}, {17, 31, w - 40, 3},   {w - 7, h - 5, 15, 15},
        {0, 0, w, h},
    };
}

int largestDifference(const QImage& got, const QImage& want, QPoint* where)
{
    int largest = -1;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (const int d = testing_support::channelDistance(got.pixelColor(x, y), want.pixelColor(x, y));
                d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
    return largest;
}

// The region equals the reference's pixels of the same rectangle, within the tolerance.
void expectRegionMatches(const QImage& region, const QImage& reference, const QRect& wanted, int tolerance)
{
    const QRect area = wanted & reference.rect();
    ASSERT_FALSE(region.isNull()) << "no region at " << wanted.x() << ", " << wanted.y();
    ASSERT_EQ(region.size(), area.size());
    EXPECT_EQ(region.format(), QImage::Format_RGB888);
    QPoint where;
    const int largest = largestDifference(region, reference.copy(area), &where);
    EXPECT_LE(largest, tolerance) << "region " << wanted.x() << ", " << wanted.y() << " (" << wanted.width() << " x "
                                  << wanted.height() << "): at " << where.x() << ", " << where.y();
}

struct Case {
    const char* fixture;
    QByteArray reference; // a shell pipeline writing a PPM; %1 is the fixture
    int tolerance;
};

const QByteArray Djpeg = "djpeg %1";
const QByteArray Libpng = "'" TINTARA_PNG_REFERENCE "' %1";
const QByteArray Libtiff = "tiff2rgba -c none %1 out.tif && tifftopnm out.tif 2>/dev/null";
const QByteArray AutoOrient = "convert %1 -auto-orient ppm:-";
constexpr int ColourTolerance = 2; // jpgicc writes its result as a JPEG of quality 100

// Every rectangle of every case read from a picture opened afresh, so that
// each is decoded rather than cut from a rectangle kept before; then all of
// them again from one picture, where they are mostly kept ones.
void expectCasesMatch(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QImage reference = testing_support::referenceDecoding(QString::fromUtf8(c.reference), fixture(c.fixture));
        ASSERT_FALSE(reference.isNull());
        std::shared_ptr<FullResolutionPicture> picture;
        ASSERT_NO_THROW(picture = FullResolutionPicture::open(fixture(c.fixture)));
        ASSERT_EQ(picture->size(), reference.size());
        for (const QRect& place : placesIn(reference.size())) {
            if ((place & reference.rect()).isEmpty())
                continue; // too small a picture for this place
            QString why;
            const QImage region = FullResolutionPicture::open(fixture(c.fixture))->region(place, {}, &why);
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
            expectRegionMatches(region, reference, place, c.tolerance);
        }
        for (const QRect& place : placesIn(reference.size()))
            if (!(place & reference.rect()).isEmpty())
                expectRegionMatches(picture->region(place), reference, place, c.tolerance);
    }
}

TEST(FullResolutionTest, JpegsLikeDjpeg)
{
    expectCasesMatch({
        {"detail.jpg", Djpeg, 0},
        {"detail-progressive.jpg", Djpeg, 0},
        {"photo-grey.jpg", Djpeg, 0},
        {"checks-odd-pixel.jpg", Djpeg, 0},
    });
}

TEST(FullResolutionTest, EveryOrientationUpright)
{
    expectCasesMatch({
        {"detail-orientation-2.jpg", AutoOrient, 0},
        {"detail-orientation-3.jpg", AutoOrient, 0},
        {"detail-orientation-4.jpg", AutoOrient, 0},
        {"detail-orientation-5.jpg", AutoOrient, 0},
        {"detail-orientation-6.jpg", AutoOrient, 0},
        {"detail-orientation-7.jpg", AutoOrient, 0},
        {"detail-orientation-8.jpg", AutoOrient, 0},
        {"detail-orientation-6.tif", AutoOrient, 0},
        {"detail-orientation-7.tif", AutoOrient, 0},
    });
}

TEST(FullResolutionTest, PngsLikeLibpng)
{
    expectCasesMatch({
        {"checks-odd-pixel.png", Libpng, 0},
        {"png-rgb-8.png", Libpng, 0},
        {"png-rgba-16.png", Libpng, 1},
        {"png-grey-alpha-8.png", Libpng, 1},
        {"png-palette-8-trns.png", Libpng, 1},
        {"png-rgb-16-checks-interlaced.png", Libpng, 1},
        {"png-palette-1-interlaced.png", Libpng, 0},
    });
}

TEST(FullResolutionTest, TiffsLikeLibtiff)
{
    expectCasesMatch({
        {"detail-striped.tif", Libtiff, 0},
        {"detail-tiled.tif", Libtiff, 0},
        {"tiff-16.tif", Libtiff, 0},
        {"tiff-jpeg.tif", Libtiff, 1},
        {"tiff-one-strip.tif", Libtiff, 0},
        {"tiff-separate.tif", Libtiff, 0},
        {"tiff-separate-tiled.tif", Libtiff, 0},
        {"detail-grey-striped.tif", Libtiff, 0},
        {"detail-grey-tiled.tif", Libtiff, 0},
        {"detail-grey-min-is-white.tif", Libtiff, 0},
        {"detail-bilevel.tif", Libtiff, 0},
        {"detail-fax.tif", Libtiff, 0},
        {"detail-fax-tiled.tif", Libtiff, 0},
    });
}

TEST(FullResolutionTest, TaggedPicturesInSrgbLikeLcms)
{
    expectCasesMatch({
        {"detail-AdobeRGB1998.jpg", "jpgicc -t1 -q100 %1 out.jpg >/dev/null && djpeg out.jpg", ColourTolerance},
        {"detail-AdobeRGB1998.tif", "tificc -t1 %1 out.tif >/dev/null && tifftopnm out.tif 2>/dev/null",
         ColourTolerance},
    });
}

TEST(FullResolutionTest, PicturesQtReadWhole)
{
    expectCasesMatch({
        {"quadrants.bmp", "convert %1 ppm:-", 0},
        {"quadrants.gif", "convert %1 ppm:-", 0},
        {"transparent.png", Libpng, 0},
    });
}

// The odd pixel of the checks, exactly, read alone and as part of its neighbourhood.
TEST(FullResolutionTest, ThePixelUnderThePointerExactly)
{
    for (const char* name : {"checks-odd-pixel.png", "checks-odd-pixel.jpg"}) {
        SCOPED_TRACE(name);
        const auto picture = FullResolutionPicture::open(fixture(name));
        const bool exact = QByteArray(name).endsWith(".png");
        const QImage pixel = picture->region(QRect(61, 40, 1, 1));
        ASSERT_EQ(pixel.size(), QSize(1, 1));
        const QColor odd = pixel.pixelColor(0, 0);
        if (exact)
            EXPECT_EQ(odd, QColor(255, 0, 0));
        else // quality 100 without subsampling still rounds a little
            EXPECT_TRUE(odd.red() > 200 && odd.green() < 60 && odd.blue() < 60) << odd.name().toStdString();
        const QImage around = picture->region(QRect(54, 33, 15, 15));
        ASSERT_EQ(around.size(), QSize(15, 15));
        EXPECT_EQ(around.pixelColor(7, 7), odd);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (x == 7 && y == 7)
                    continue;
                const int grey = (54 + x + 33 + y) % 2 ? 255 : 0; // the checks begin black at (0, 0)
                const QColor got = around.pixelColor(x, y);
                const int distance = testing_support::channelDistance(got, QColor(grey, grey, grey));
                EXPECT_LE(distance, exact ? 0 : 40) << x << ", " << y << " is " << got.name().toStdString();
            }
        }
    }
}

// Writes a JPEG of a smooth picture with libjpeg, into memory.
QByteArray jpegBytes(int width, int height, bool progressive)
{
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &data, &size);
    setUpRgbCompression(codec, width, height, 50);
    if (progressive)
        jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    JSAMPROW rows[1] = {row.data()};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<unsigned char>(x / 32);
            row[3 * x + 1] = static_cast<unsigned char>(y / 24);
            row[3 * x + 2] = 128;
        }
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::free(data);
    return bytes;
}

TEST(FullResolutionTest, ANearbyMoveDecodesNothingMore)
{
    const auto picture = FullResolutionPicture::open(jpegBytes(2000, 1500, false), QStringLiteral("photo.jpg"));
    const QRect first(1700, 1300, 15, 15);
    const QImage seen = picture->region(first);
    ASSERT_FALSE(seen.isNull());
    EXPECT_EQ(picture->statistics().decodes, 1);
    EXPECT_EQ(picture->cachedRegion(first), seen);
    for (const QPoint move : {QPoint(3, 0), QPoint(-5, 2), QPoint(7, 7), QPoint(0, -9)}) {
        const QRect moved = first.translated(move);
        const QImage cached = picture->cachedRegion(moved);
        EXPECT_FALSE(cached.isNull());
        EXPECT_EQ(picture->region(moved), cached);
    }
    EXPECT_EQ(picture->statistics().decodes, 1);
    // Far away nothing is kept yet, and cachedRegion does not decode it.
    EXPECT_TRUE(picture->cachedRegion(QRect(10, 10, 15, 15)).isNull());
    EXPECT_EQ(picture->statistics().decodes, 1);
}

// Pictures far larger than the cap: a loupe walking over a 48 MP photo keeps
// at most the cap, and what it just read stays kept.
TEST(FullResolutionTest, TheCacheKeepsToItsCapOnA48MpPhoto)
{
    const QSize size(8000, 6000);
    const auto picture = FullResolutionPicture::open(jpegBytes(size.width(), size.height(), false),
                                                     QStringLiteral("large.jpg"));
    ASSERT_EQ(picture->size(), size);
    for (int i = 0; i < 40; ++i) {
        const QRect place((i * 2654435761u) % (size.width() - 15), (i * 40503u) % (size.height() - 15), 15, 15);
        const QImage region = picture->region(place);
        ASSERT_EQ(region.size(), QSize(15, 15));
        // The picture's pixels are known: red steps every 32 columns, green every 24 rows.
        const QColor centre = region.pixelColor(7, 7);
        EXPECT_NEAR(centre.red(), (place.x() + 7) / 32 % 256, 3) << place.x() << ", " << place.y();
        EXPECT_NEAR(centre.green(), (place.y() + 7) / 24 % 256, 3) << place.x() << ", " << place.y();
        EXPECT_LE(picture->statistics().cachedBytes, FullResolutionPicture::CacheBytes);
        EXPECT_FALSE(picture->cachedRegion(place).isNull());
    }
}

// A progressive JPEG is read whole for every part, but costs the loupe no
// more memory than a baseline one: the coefficients of 48 MP alone are 144 MB.
TEST(FullResolutionTest, AProgressive48MpPhotoCostsLittleMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own bookkeeping outweighs the reader's memory";
#endif
    const QByteArray bytes = jpegBytes(8000, 6000, true);
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts from now
    const long idle = statusKb("VmRSS:");
    if (statusKb("VmHWM:") > idle + 1024)
        GTEST_SKIP() << "the peak memory cannot be reset here";
    {
        const auto picture = FullResolutionPicture::open(bytes, QStringLiteral("large-progressive.jpg"));
        // Far enough apart for a pass over the file each, and enough of them
        // to fill the cache.
        for (const QPoint point : {QPoint(7900, 5900), QPoint(100, 100), QPoint(4000, 3000), QPoint(100, 5900),
                                   QPoint(7900, 100), QPoint(2000, 3000), QPoint(6000, 3000)}) {
            const QImage region = picture->region(QRect(point, QSize(15, 15)));
            ASSERT_EQ(region.size(), QSize(15, 15));
            EXPECT_NEAR(region.pixelColor(7, 7).red(), (point.x() + 7) / 32 % 256, 3);
        }
    }
    EXPECT_LE(statusKb("VmHWM:") - idle, 64 * 1024) << "kB added at the peak";
}

// Stopped by its own progress callback halfway (no timing involved): the read
// returns no picture and no error, and the picture reads on afterwards.
TEST(FullResolutionTest, AStopEndsTheReadAndThePictureReadsOn)
{
    QTemporaryDir folder;
    struct Source {
        const char* name;
        QByteArray bytes;
    };
    // A PNG of one row over and over: red steps every 32 columns as in the JPEGs.
    const QString pngPath = folder.filePath(QStringLiteral("large.png"));
    std::string row(4000 * 3, '\x80');
    for (int x = 0; x < 4000; ++x)
        row[3 * x] = char(x / 32);
    testing_support::writeStreamedPng(pngPath, 4000, 3000, 8, 2, row);
    QFile png(pngPath);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const std::vector<Source> sources = {
        {"large.jpg", jpegBytes(4000, 3000, false)},
        {"large-progressive.jpg", jpegBytes(4000, 3000, true)},
        {"large.png", png.readAll()},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        const auto picture = FullResolutionPicture::open(source.bytes, QLatin1String(source.name));
        std::atomic<bool> cancel{true};
        ReadControl control;
        control.cancel = &cancel;
        QString why = QStringLiteral("not cleared");
        EXPECT_TRUE(picture->region(QRect(3900, 2900, 15, 15), control, &why).isNull());
        EXPECT_TRUE(why.isEmpty());
        cancel = false;
        double furthest = 0;
        control.progress = [&](double fraction) {
            furthest = std::max(furthest, fraction);
            if (fraction > 0.2)
                cancel = true;
        };
        QImage stopped;
        std::thread worker([&] { stopped = picture->region(QRect(3900, 2900, 15, 15), control, &why); });
        worker.join();
        EXPECT_TRUE(stopped.isNull());
        EXPECT_TRUE(why.isEmpty());
        EXPECT_LT(furthest, 0.9);
        EXPECT_TRUE(cancel);
        EXPECT_TRUE(picture->cachedRegion(QRect(3900, 2900, 15, 15)).isNull());
        const QImage later = picture->region(QRect(3900, 2900, 15, 15));
        ASSERT_EQ(later.size(), QSize(15, 15));
        EXPECT_NEAR(later.pixelColor(7, 7).red(), 3907 / 32 % 256, 3);
    }
}

// A file cut short inside its picture data opens (its header is whole), but
// the rectangles below the cut cannot be read, and the reason names the file.
TEST(FullResolutionTest, ADamagedPictureSaysWhy)
{
    const QByteArray whole = jpegBytes(2000, 1500, false);
    const auto picture = FullResolutionPicture::open(whole.left(whole.size() * 6 / 10), QStringLiteral("cut short.jpg"));
    QString why;
    EXPECT_FALSE(picture->region(QRect(0, 0, 8, 8), {}, &why).isNull());
    EXPECT_TRUE(why.isEmpty());
    EXPECT_TRUE(picture->region(QRect(1900, 1400, 8, 8), {}, &why).isNull());
    EXPECT_TRUE(why.contains(QStringLiteral("cut short.jpg"))) << why.toStdString();

    EXPECT_THROW(FullResolutionPicture::open(QByteArray("not a picture"), QStringLiteral("text.jpg")), PictureError);
    EXPECT_THROW(FullResolutionPicture::open(Fixtures + QStringLiteral("/no such file.png")), PictureError);
}

} // namespace
} // namespace tintara
