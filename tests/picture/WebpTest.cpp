// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// WebP pictures against the reference decoders: libwebp's dwebp (with
// webpmux for an animation's first frame), fitted to the view by netpbm's
// area averages (pamscale -linear), turned by pamflip, converted to sRGB by
// lcms2's tificc with the file's own profile, composited over white by
// ImageMagick. Damaged and hostile files are refused quickly.
#include "CountingBuffer.h"
#include "Fixtures.h"
#include "FullResolution.h"
#include "PictureReader.h"
#include "ReferenceDecoding.h"
#include "StopAtFirstReport.h"
#include "WebpReader.h"
#include "WebpRegions.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tintara {
namespace {

using testing_support::fixture;
using testing_support::fixtureBytes;
using testing_support::CountingBuffer;

struct Case {
    const char* fixture;
    QByteArray reference; // a shell pipeline writing the whole upright picture as PPM; %1 is the fixture
    int tolerance;
};

const QByteArray Dwebp = "dwebp -quiet %1 -ppm -o -";
// Transparency over white, as the view shows it.
const QByteArray DwebpOverWhite = "dwebp -quiet %1 -o out.png && convert out.png -background white -flatten ppm:-";
// The first frame on its canvas (400 x 300, the frame at its top left), over white.
const QByteArray FirstFrame = "webpmux -get frame 1 %1 -o frame.webp >/dev/null 2>&1 && dwebp -quiet frame.webp -o frame.png"
                              " && convert -size 400x300 xc:white frame.png -composite -depth 8 ppm:-";
const QByteArray TurnedClockwise = "dwebp -quiet %1 -ppm -o - | pamflip -cw";
// lcms2 with the profile the file carries, relative colorimetric, into sRGB.
const QByteArray InSrgb = "webpmux -get icc %1 -o in.icc >/dev/null 2>&1 && dwebp -quiet %1 -tiff -o in.tif"
                          " && tificc -t1 -iin.icc in.tif out.tif >/dev/null && tifftopnm out.tif 2>/dev/null";

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"webp-lossy.webp", Dwebp, 0},
        {"webp-lossy-odd.webp", Dwebp, 0},
        {"webp-lossless.webp", Dwebp, 0},
        {"webp-alpha.webp", DwebpOverWhite, 1},
        {"webp-lossless-alpha.webp", DwebpOverWhite, 1},
        {"webp-animated.webp", FirstFrame, 0},
        {"webp-orientation-6.webp", TurnedClockwise, 0},
        {"webp-AdobeRGB1998.webp", InSrgb, 2},
    };
    return cases;
}

// The view of every fixture against the reference shrunk (or enlarged) to
// the picture's rectangle in the view by exact area averages.
TEST(WebpTest, ViewLikeDwebpFitted)
{
    // Beyond the reference's own differences: libwebp shrinks lossy pictures
    // before it converts them to RGB, and rounds its averages its own way.
    constexpr int ShrinkTolerance = 2;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.fixture);
        const QImage whole = testing_support::referenceDecoding(QString::fromUtf8(c.reference), fixture(c.fixture));
        ASSERT_FALSE(whole.isNull());
        const FitRect rect = fitPicture(whole.width(), whole.height(), ViewSize.width(), ViewSize.height());
        const QString fitted = QString::fromUtf8(c.reference) +
                               QStringLiteral(" | pamscale -linear -width %2 -height %3").arg(rect.width).arg(rect.height);
        const QImage reference = testing_support::referenceDecoding(fitted, fixture(c.fixture));
        QImage view;
        ASSERT_NO_THROW(view = readPictureFile(fixture(c.fixture)));
        EXPECT_EQ(view.size(), ViewSize);
        EXPECT_EQ(view.format(), QImage::Format_RGB888);
        const int tolerance = c.tolerance + ShrinkTolerance;
        const int largest = testing_support::expectViewMatches(view, reference, tolerance, false, c.fixture);
        std::printf("%-28s largest difference from the reference %d (allowed %d)\n", c.fixture, largest, tolerance);
    }
}

// The picture is red on the left half of the first frame, clear on the
// right; the second frame is green: the view shows red, then white.
TEST(WebpTest, AnAnimationShowsItsFirstFrameOverWhite)
{
    const QImage view = readPictureFile(fixture("webp-animated.webp"));
    // 400 x 300 fitted into 351 x 270: 351 x 263 from y = 3.
    EXPECT_EQ(view.pixelColor(80, 135), QColor(255, 0, 0));
    EXPECT_EQ(view.pixelColor(270, 135), QColor(Qt::white));
}

// Quadrants red, green / blue, yellow stored landscape with orientation 6:
// upright, blue is at the top left and red at the top right.
TEST(WebpTest, ExifOrientationTurnsThePictureUpright)
{
    const QImage view = readPictureFile(fixture("webp-orientation-6.webp"));
    // 400 x 600 upright, fitted as 180 x 270 from x = 85.
    const auto near = [](QColor got, QColor want) { return testing_support::channelDistance(got, want) <= 12; };
    EXPECT_TRUE(near(view.pixelColor(130, 60), QColor(40, 60, 220))) << view.pixelColor(130, 60).name().toStdString();
    EXPECT_TRUE(near(view.pixelColor(220, 60), QColor(220, 40, 40))) << view.pixelColor(220, 60).name().toStdString();
    EXPECT_EQ(view.pixelColor(40, 135), QColor(Qt::white));
    const auto picture = FullResolutionPicture::open(fixture("webp-orientation-6.webp"));
    EXPECT_EQ(picture->size(), QSize(400, 600));
}

// A device that cannot seek, as a pipe.
class StreamBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    bool isSequential() const override { return true; }
};

// A picture that comes as a stream is shown as the same file is.
TEST(WebpTest, AStreamShowsAsTheFile)
{
    for (const char* name : {"webp-alpha.webp", "webp-orientation-6.webp"}) {
        SCOPED_TRACE(name);
        QByteArray bytes = fixtureBytes(name);
        StreamBuffer stream(&bytes);
        ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
        QImage view;
        ASSERT_NO_THROW(view = readPicture(stream, QLatin1String(name)));
        EXPECT_EQ(view, readPictureFile(fixture(name)));
    }
}

// The rectangles read of a W x H picture: the corners (bottom right
// included), ones across the edges of macroblocks and cache tiles, single
// pixels at odd and even places, a band, one sticking out of the picture
// (read cut to it), and all of it.
std::vector<QRect> placesIn(QSize size)
{
    const int w = size.width(), h = size.height();
    return {
        {0, 0, 15, 15},          {w - 15, 0, 15, 15},    {0, h - 15, 15, 15},     {w - 15, h - 15, 15, 15},
        {w - 1, h - 1, 1, 1},    {0, 0, 1, 1},           {13, 7, 1, 1},           {w / 2 - 9, h / 2 - 5, 17, 11},
        {5, 9, 64, 64},          {w - 70, h - 40, 64, 33}, {17, 31, w - 40, 3},   {w - 7, h - 5, 15, 15},
        {250, 250, 17, 13},      {0, 0, w, h},
    };
}

// Every rectangle from a picture opened afresh (decoded, not cut from one
// kept), then all again from one picture, against dwebp's whole picture.
TEST(WebpTest, RegionsLikeDwebp)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.fixture);
        const QImage reference = testing_support::referenceDecoding(QString::fromUtf8(c.reference), fixture(c.fixture));
        ASSERT_FALSE(reference.isNull());
        std::shared_ptr<FullResolutionPicture> picture;
        ASSERT_NO_THROW(picture = FullResolutionPicture::open(fixture(c.fixture)));
        ASSERT_EQ(picture->size(), reference.size());
        for (const bool afresh : {true, false}) {
            for (const QRect& place : placesIn(reference.size())) {
                const QRect area = place & reference.rect();
                if (area.isEmpty())
                    continue;
                QString why;
                const QImage region =
                    (afresh ? FullResolutionPicture::open(fixture(c.fixture)) : picture)->region(place, {}, &why);
                EXPECT_TRUE(why.isEmpty()) << why.toStdString();
                ASSERT_EQ(region.size(), area.size()) << place.x() << ", " << place.y();
                int largest = 0;
                QPoint where;
                for (int y = 0; y < area.height(); ++y)
                    for (int x = 0; x < area.width(); ++x)
                        if (const int d = testing_support::channelDistance(
                                region.pixelColor(x, y), reference.pixelColor(area.x() + x, area.y() + y));
                            d > largest) {
                            largest = d;
                            where = QPoint(x, y);
                        }
                EXPECT_LE(largest, c.tolerance) << "region " << place.x() << ", " << place.y() << " (" << place.width()
                                                << " x " << place.height() << "): at " << where.x() << ", " << where.y();
            }
        }
    }
}

QImage readBytes(QByteArray bytes, const ReadControl& control = {})
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return readPicture(device, QStringLiteral("hostile.webp"), control);
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

QByteArray le24(quint32 v)
{
    return le32(v).left(3);
}

QByteArray chunk(const char* tag, const QByteArray& payload)
{
    return QByteArray(tag, 4) + le32(quint32(payload.size())) + payload + (payload.size() % 2 ? QByteArray(1, '\0') : "");
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WEBP" + chunks;
}

// The chunks of a simple file, after its RIFF header.
QByteArray chunksOf(const char* name)
{
    return fixtureBytes(name).mid(12);
}

// An extended header: flags, canvas size.
QByteArray vp8x(quint8 flags, quint32 width, quint32 height)
{
    return chunk("VP8X", QByteArray(1, char(flags)) + QByteArray(3, '\0') + le24(width - 1) + le24(height - 1));
}

// Each file is refused with PictureError by the view, and by the loupe when
// it opens or when it reads the picture (then saying why), well within a
// second: nothing it declares is allocated before it is checked.
TEST(WebpHostileTest, DamagedAndLyingFilesAreRefused)
{
    const QByteArray lossy = fixtureBytes("webp-lossy.webp");
    const QByteArray lossless = fixtureBytes("webp-lossless.webp");
    // A VP8L header declaring 1000 x 1000 with an alpha bit, then noise. (Not
    // larger: noise may read as a code of no bits a pixel, and so decode all
    // the pixels declared before it is found out, as a real picture would.)
    QByteArray noisyVp8l = QByteArray(1, '\x2f') + le32(999 | 999u << 14 | 1u << 28);
    for (int i = 0; i < 4000; ++i)
        noisyVp8l += char((i * 7919) >> 3);
    struct Hostile { const char* name; QByteArray bytes; };
    const Hostile cases[] = {
        {"canvas 2^24 wide and high", riff(vp8x(0, 1u << 24, 1u << 24) + chunksOf("webp-lossless.webp"))},
        {"canvas of 2^31 pixels", riff(vp8x(0, 1u << 16, 1u << 15) + chunksOf("webp-lossless.webp"))},
        {"canvas wider than 2^20", riff(vp8x(0, (1u << 20) + 1, 1) + chunksOf("webp-lossless.webp"))},
        {"picture other than its canvas", riff(vp8x(0, 900, 601) + chunksOf("webp-lossless.webp"))},
        {"empty", QByteArray()},
        {"the RIFF header only", lossy.left(12)},
        {"cut in its chunk header", lossy.left(16)},
        {"cut in its picture", lossy.left(lossy.size() / 2)},
        {"cut by a byte", lossy.left(lossy.size() - 1)},
        {"lossless cut by a byte", lossless.left(lossless.size() - 1)},
        // RIFF and chunk sizes made to agree with the shorter picture: libwebp finds it short.
        {"lossy short, sizes agreeing", riff(chunk("VP8 ", lossy.mid(20, lossy.size() / 2)))},
        {"lossless short, sizes agreeing", riff(chunk("VP8L", lossless.mid(20, lossless.size() / 2)))},
        {"RIFF size beyond the file", "RIFF" + le32(quint32(lossy.size() * 2)) + lossy.mid(8)},
        {"chunk size beyond the file",
         riff(vp8x(0x20, 900, 600) + "ICCP" + le32(0x7ffffff0) + QByteArray(16, 'x') + chunksOf("webp-lossy.webp"))},
        {"chunk size beyond the RIFF", riff(vp8x(0, 900, 600) + "VP8 " + le32(quint32(lossy.size()) + 1) +
                                            lossy.mid(20))},
        {"odd chunk size, no padding", riff(vp8x(0x20, 900, 600) + "ICCP" + le32(3) + "abc" + chunksOf("webp-lossy.webp"))},
        {"no picture chunk", riff(vp8x(0, 900, 600) + chunk("EXIF", "MM\0*"))},
        {"animation without frames", riff(vp8x(0x02, 400, 300) + chunk("ANIM", QByteArray(6, '\0')))},
        {"frame outside its canvas",
         riff(vp8x(0x02, 100, 100) + chunk("ANIM", QByteArray(6, '\0')) +
              chunk("ANMF", le24(50) + le24(0) + le24(900 - 1) + le24(600 - 1) + le24(100) + '\0' +
                                chunksOf("webp-lossy.webp")))},
        {"lossless noise", riff(chunk("VP8L", noisyVp8l))},
        {"lossy header and noise", riff(chunk("VP8 ", lossy.mid(20, 10) + noisyVp8l))},
        {"not a WebP chunk", riff(chunk("JUNK", QByteArray(100, 'x')))},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // How long each takes is picture-bench's to say; here, that each is refused.
        EXPECT_THROW(readBytes(c.bytes), PictureError);
        // The loupe reads the chunk headers when it opens, the picture when asked for a part.
        try {
            const auto picture = FullResolutionPicture::open(c.bytes, QStringLiteral("hostile.webp"));
            QString why;
            EXPECT_TRUE(picture->region(QRect(QPoint(0, 0), picture->size()), {}, &why).isNull());
            EXPECT_FALSE(why.isEmpty());
        } catch (const PictureError&) {
        }
    }
}

// A picture whose chunks the reader does not know, an odd-sized chunk
// padded as it should be, and EXIF with JPEG's prefix: all still shown.
TEST(WebpHostileTest, UnknownAndOddChunksAreSkipped)
{
    const QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    const QByteArray bytes = riff(vp8x(0x08, 900, 600) + chunk("ABCD", "odd") + chunksOf("webp-lossy.webp") +
                                  chunk("EXIF", exif) + chunk("XYZW", QByteArray(5, 'z')));
    const QImage view = readBytes(bytes);
    // Turned upright: 600 x 900, fitted as 180 x 270.
    EXPECT_EQ(view.pixelColor(40, 135), QColor(Qt::white));
    EXPECT_NE(view.pixelColor(175, 135), QColor(Qt::white));
    EXPECT_EQ(FullResolutionPicture::open(bytes, QStringLiteral("odd.webp"))->size(), QSize(600, 900));
}

// A stop asked at the first report ends the read at once, with
// PictureCancelled and nothing else, for the view and for a region; the
// read got no further than the first chunks of a file of several MB.
TEST(WebpTest, AStopEndsTheRead)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("noise.png"));
    for (const char* encoder : {"cwebp -quiet -q 90", "cwebp -quiet -lossless -z 0"}) {
        SCOPED_TRACE(encoder);
        const QString webp = folder.filePath(QStringLiteral("noise.webp"));
        const QString make = QStringLiteral("convert -size 1600x1200 xc:gray +noise Random PNG24:%1 && %2 %1 -o %3")
                                 .arg(png, QLatin1String(encoder), webp);
        ASSERT_EQ(std::system(make.toUtf8().constData()), 0);
        QFile file(webp);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        ASSERT_GT(bytes.size(), 1 << 20);
        EXPECT_NO_THROW(readBytes(bytes));

        testing_support::StopAtFirstReport stopping;
        CountingBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        EXPECT_THROW(readPicture(device, QStringLiteral("noise.webp"), stopping.control()), PictureCancelled);
        EXPECT_LE(stopping.reportsAfterCancel(), 1);
        EXPECT_LT(device.bytesRead, bytes.size() / 4);

        const auto picture = FullResolutionPicture::open(bytes, QStringLiteral("noise.webp"));
        testing_support::StopAtFirstReport stoppingRegion;
        QString why;
        EXPECT_TRUE(picture->region(QRect(1500, 1100, 100, 100), stoppingRegion.control(), &why).isNull());
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        EXPECT_LE(stoppingRegion.reportsAfterCancel(), 1);
        // The picture is still read after a stop.
        EXPECT_EQ(picture->region(QRect(1500, 1100, 100, 100), {}, &why).size(), QSize(100, 100));
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    }
}

} // namespace
} // namespace tintara
