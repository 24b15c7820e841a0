// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// HEIF (HEIC) and AVIF pictures against the reference decoders: libheif's
// heif-convert, libavif's avifdec (which leaves irot and imir to the caller:
// ImageMagick turns its output by what the boxes mean), lcms2 for colour.
#include "Fixtures.h"
#include "FullResolution.h"
#include "HeifReader.h"
#include "HeifRegions.h"
#include "PictureReader.h"
#include "ProcessMemory.h"
#include "ReadingPool.h"
#include "ReferenceDecoding.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>
#include <QtEndian>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace tintara {
namespace {

using testing_support::fixture;
using testing_support::fixtureBytes;
using testing_support::residentMb;

const QString HeifConvert = QStringLiteral("heif-convert %1 out.png >/dev/null && pngtopnm out.png");
const QString Avifdec = QStringLiteral("avifdec %1 out.png >/dev/null && pngtopnm out.png");
// avifdec's output turned as the boxes say: irot by quarters anticlockwise,
// then imir 0 swapping top and bottom, 1 left and right.
QString avifdecThen(const char* turn)
{
    return QStringLiteral("avifdec %1 out.png >/dev/null && convert out.png ") + QLatin1String(turn) +
           QStringLiteral(" ppm:-");
}
const QString HeifConvertOverWhite =
    QStringLiteral("heif-convert %1 out.png >/dev/null && convert out.png -background white -flatten ppm:-");
const QString HeifConvertTo8 = QStringLiteral("heif-convert %1 out.png >/dev/null && convert out.png -depth 8 ppm:-");
const QString HeifConvertIcc = QStringLiteral("heif-convert %1 out.png >/dev/null && convert out.png in.tif && "
                                              "tificc -t1 in.tif out.tif >/dev/null && tifftopnm out.tif 2>/dev/null");

// A colour space as published, D65 white: made here from its numbers, not from the file.
cmsHPROFILE publishedProfile(const cmsCIExyYTRIPLE& primaries, const cmsFloat64Number curve[5])
{
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    cmsToneCurve* tone = cmsBuildParametricToneCurve(nullptr, 4, curve);
    cmsToneCurve* curves[3] = {tone, tone, tone};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(tone);
    return profile;
}

// The reference's pixels converted to sRGB by lcms2, relative colorimetric.
QImage toSrgbByLcms(QImage reference, cmsHPROFILE from)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        cmsCreateTransform(from, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    for (int y = 0; y < reference.height(); ++y)
        cmsDoTransform(transform, reference.constScanLine(y), reference.scanLine(y), cmsUInt32Number(reference.width()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(from);
    return reference;
}

// Display P3: the P3 primaries and the sRGB curve.
QImage p3ToSrgb(QImage reference)
{
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return toSrgbByLcms(reference,
                        publishedProfile({{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}}, srgbCurve));
}

// BT.2020: its primaries, its coded values taken back to light by the inverse of BT.709's curve.
QImage bt2020ToSrgb(QImage reference)
{
    const cmsFloat64Number bt709Curve[5] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
    return toSrgbByLcms(reference,
                        publishedProfile({{0.708, 0.292, 1.0}, {0.170, 0.797, 1.0}, {0.131, 0.046, 1.0}}, bt709Curve));
}

// A deep picture as heif-convert writes it (16 bits) brought back to its own
// depth, then to 8 bits rounded to the nearest, as 16-bit PNG samples are.
QImage deepReference(const QString& path, int bits)
{
    QTemporaryDir scratch;
    const QString png = scratch.filePath(QStringLiteral("out.png"));
    QProcess convert;
    convert.start(QStringLiteral("heif-convert"), {path, png});
    convert.waitForFinished(120000);
    EXPECT_EQ(convert.exitCode(), 0) << path.toStdString();
    const QImage sixteen = QImage(png).convertToFormat(QImage::Format_RGBX64);
    EXPECT_FALSE(sixteen.isNull()) << path.toStdString();
    QImage eight(sixteen.size(), QImage::Format_RGB888);
    const double top = (1 << bits) - 1;
    for (int y = 0; y < sixteen.height(); ++y) {
        const auto* in = reinterpret_cast<const quint16*>(sixteen.constScanLine(y));
        uchar* out = eight.scanLine(y);
        for (int x = 0; x < sixteen.width(); ++x)
            for (int k = 0; k < 3; ++k) {
                // Shifted up, bit-replicated or scaled: the top bits are the sample.
                const double own = in[x * 4 + k] >> (16 - bits);
                out[x * 3 + k] = uchar(std::floor(own * 255.0 / top + 0.5));
            }
    }
    return eight;
}

TEST(HeifTest, TakenByTheirBrandsOnly)
{
    const auto ftyp = [](const char* major, QByteArray compatible, quint32 size = 0) {
        QByteArray box(4, '\0');
        box += "ftyp";
        box += major;
        box += QByteArray(4, '\0');
        box += compatible;
        qToBigEndian<quint32>(size ? size : quint32(box.size()), box.data());
        return box + QByteArray(64, '\0');
    };
    struct Case { const char* what; QByteArray head; bool heif; };
    const Case cases[] = {
        {"heic major", ftyp("heic", "mif1heic"), true},
        {"avif major", ftyp("avif", "mif1miaf"), true},
        {"avis major", ftyp("avis", ""), true},
        {"mif1 compatible only", ftyp("abcd", "isommif1"), true},
        {"msf1 compatible only", ftyp("abcd", "msf1"), true},
        {"heix compatible last of many", ftyp("isom", "iso2mp41mp42dashcmfcheix"), true},
        {"an MP4 video", ftyp("isom", "iso2avc1mp41"), false},
        {"a brand beyond the box", ftyp("isom", "iso2heic", 20), false},
        {"a box too short for its brand", ftyp("heic", "", 12), false},
        {"not a box", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, '\0'), false},
        {"too short", QByteArray("\0\0\0\x18" "ftypheic", 12), false},
        {"the fixture", fixtureBytes("heif-quadrants.heic").left(64), true},
        {"the AVIF fixture", fixtureBytes("avif-quadrants.avif").left(64), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isHeif(c.head), c.heif) << c.what;
}

struct ViewCase {
    const char* fixture;
    QString reference; // a shell pipeline writing a PPM; %1 is the fixture
    int tolerance;
    bool quadrants = true; // flat quadrants, compared away from their boundaries
};

void expectViewsMatch(const std::vector<ViewCase>& cases, QImage (*adjust)(QImage) = nullptr)
{
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        QImage view;
        ASSERT_NO_THROW(view = readPictureFile(fixture(c.fixture)));
        EXPECT_EQ(view.size(), ViewSize);
        QImage reference = testing_support::referenceDecoding(c.reference, fixture(c.fixture));
        if (adjust)
            reference = adjust(reference);
        const int largest = testing_support::expectViewMatches(view, reference, c.tolerance, c.quadrants, c.fixture);
        std::printf("%-36s largest difference from the reference %d (allowed %d)\n", c.fixture, largest, c.tolerance);
    }
}

TEST(HeifTest, ViewsLikeTheReferenceDecoders)
{
    expectViewsMatch({
        {"heif-quadrants.heic", HeifConvert, 1},
        {"avif-quadrants.avif", Avifdec, 2},
        {"avif-lossless.avif", Avifdec, 1},
        {"avif-grid.avif", Avifdec, 2},
        {"heif-grid.heic", HeifConvert, 1},
        // Its tiles put together: the quadrants it was made of, drawn by ImageMagick.
        {"heif-grid.heic", QStringLiteral("convert -size 700x370 'xc:rgb(220,40,40)' "
                                          "-fill 'rgb(40,200,60)' -draw 'rectangle 350,0 699,184' "
                                          "-fill 'rgb(40,60,220)' -draw 'rectangle 0,185 349,369' "
                                          "-fill 'rgb(230,210,40)' -draw 'rectangle 350,185 699,369' ppm:- # %1"), 2},
        {"heif-alpha.heic", HeifConvertOverWhite, 1},
        // heif-convert 1.15 writes premultiplied colours as they are: avifdec divides them out.
        {"avif-alpha-premultiplied.avif", QStringLiteral("avifdec %1 out.png >/dev/null && "
                                                         "convert out.png -background white -flatten ppm:-"), 2},
        // Shown from its thumbnail: the same as heif-convert's primary picture.
        {"heif-thumbnail.heic", HeifConvert, 2},
        {"avif-alpha.avif", QStringLiteral("avifdec %1 out.png >/dev/null && "
                                           "convert out.png -background white -flatten ppm:-"), 2},
        // Smooth gradients, enlarged into the view: neighbours differ by a level or so.
        {"avif-10.avif", HeifConvertTo8, 2, false},
        {"avif-12.avif", HeifConvertTo8, 2, false},
        {"heif-10.heic", HeifConvertTo8, 2, false},
        {"heif-AdobeRGB1998.heic", HeifConvertIcc, 2},
        {"avif-AdobeRGB1998.avif", HeifConvertIcc, 2},
    });
}

TEST(HeifTest, EveryRotationAndMirrorUpright)
{
    expectViewsMatch({
        {"avif-irot-1.avif", avifdecThen("-rotate -90"), 2},
        {"avif-irot-2.avif", avifdecThen("-rotate 180"), 2},
        {"avif-irot-3.avif", avifdecThen("-rotate 90"), 2},
        {"avif-imir-0.avif", avifdecThen("-flip"), 2},
        {"avif-imir-1.avif", avifdecThen("-flop"), 2},
        {"avif-irot-1-imir-0.avif", avifdecThen("-rotate -90 -flip"), 2},
        {"avif-irot-3-imir-1.avif", avifdecThen("-rotate 90 -flop"), 2},
    });
}

TEST(HeifTest, NclxColourSpacesInSrgbLikeLcms)
{
    expectViewsMatch({{"avif-p3.avif", Avifdec, 2}}, p3ToSrgb);
    expectViewsMatch({{"avif-bt2020-10.avif", QStringLiteral("avifdec -d 8 %1 out.png >/dev/null && pngtopnm out.png"),
                       2}},
                     bt2020ToSrgb);
}

// Rectangles like those of the other formats' loupe tests: corners, single
// pixels, across the middle, sticking out, and all of it.
std::vector<QRect> placesIn(QSize size)
{
    const int w = size.width(), h = size.height();
    return {
        {0, 0, 15, 15},       {w - 15, 0, 15, 15},      {0, h - 15, 15, 15},   {w - 15, h - 15, 15, 15},
        {w - 1, h - 1, 1, 1}, {0, 0, 1, 1},             {13, 7, 1, 1},         {w / 2 - 9, h / 2 - 5, 17, 11},
        {5, 9, 64, 64},       {w - 70, h - 40, 64, 33}, {17, 31, w - 40, 3},   {w - 7, h - 5, 15, 15},
        {0, 0, w, h},
    };
}

void expectRegionMatches(const QImage& region, const QImage& reference, const QRect& wanted, int tolerance)
{
    const QRect area = wanted & reference.rect();
    ASSERT_FALSE(region.isNull()) << "no region at " << wanted.x() << ", " << wanted.y();
    ASSERT_EQ(region.size(), area.size());
    int largest = 0;
    QPoint where;
    const QImage want = reference.copy(area);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (const int d = testing_support::channelDistance(region.pixelColor(x, y), want.pixelColor(x, y));
                d > largest) {
                largest = d;
                where = QPoint(x, y);
            }
    EXPECT_LE(largest, tolerance) << "region " << wanted.x() << ", " << wanted.y() << " (" << wanted.width() << " x "
                                  << wanted.height() << "): at " << where.x() << ", " << where.y();
}

TEST(HeifTest, RegionsLikeTheReferenceAtFullResolution)
{
    struct Case { const char* fixture; QImage reference; int tolerance; };
    const Case cases[] = {
        {"heif-detail.heic", testing_support::referenceDecoding(HeifConvert, fixture("heif-detail.heic")), 0},
        {"avif-detail.avif", testing_support::referenceDecoding(HeifConvert, fixture("avif-detail.avif")), 0},
        // The orientation by avifdec and ImageMagick; the pixels by libheif, whose chroma
        // upsampling differs from avifdec's at every edge of the plasma.
        {"avif-detail-irot-1-imir-1.avif",
         testing_support::referenceDecoding(HeifConvert, fixture("avif-detail-irot-1-imir-1.avif")), 0},
        {"heif-grid.heic", testing_support::referenceDecoding(HeifConvert, fixture("heif-grid.heic")), 0},
        {"heif-alpha.heic", testing_support::referenceDecoding(HeifConvertOverWhite, fixture("heif-alpha.heic")), 1},
        // Its cells by avifdec in the view's test: here libheif's chroma upsampling at their edges.
        {"avif-grid.avif", testing_support::referenceDecoding(HeifConvert, fixture("avif-grid.avif")), 0},
        {"avif-10.avif", deepReference(fixture("avif-10.avif"), 10), 0},
        {"avif-12.avif", deepReference(fixture("avif-12.avif"), 12), 0},
        {"heif-10.heic", deepReference(fixture("heif-10.heic"), 10), 0},
        {"heif-AdobeRGB1998.heic",
         testing_support::referenceDecoding(HeifConvertIcc, fixture("heif-AdobeRGB1998.heic")), 2},
        {"avif-p3.avif", p3ToSrgb(testing_support::referenceDecoding(Avifdec, fixture("avif-p3.avif"))), 2},
    };
    // The turned one's upright size and corner, by avifdec and ImageMagick.
    const QImage turned = testing_support::referenceDecoding(avifdecThen("-rotate -90 -flop"),
                                                             fixture("avif-detail-irot-1-imir-1.avif"));
    const QImage libheifTurned = cases[2].reference;
    ASSERT_EQ(turned.size(), libheifTurned.size());
    EXPECT_LE(testing_support::channelDistance(turned.pixelColor(40, 40), libheifTurned.pixelColor(40, 40)), 12);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        ASSERT_FALSE(c.reference.isNull());
        const auto picture = FullResolutionPicture::open(fixture(c.fixture));
        ASSERT_EQ(picture->size(), c.reference.size());
        for (const QRect& place : placesIn(c.reference.size())) {
            QString why;
            const QImage region = FullResolutionPicture::open(fixture(c.fixture))->region(place, {}, &why);
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
            expectRegionMatches(region, c.reference, place, c.tolerance);
            expectRegionMatches(picture->region(place), c.reference, place, c.tolerance);
        }
    }
}

// The loupe keeps a 12 MP picture decoded (36 MB of RGB) and refuses a 48 MP
// one before decoding it, so that it shows the view's pixels instead.
TEST(HeifTest, TheLoupeKeepsTwelveMegapixelsAndRefusesFortyEight)
{
    // Once first: libheif and dav1d set up their threads and pages the first time only.
    FullResolutionPicture::open(fixture("avif-12mp.avif"));
    const double before = residentMb();
    std::shared_ptr<FullResolutionPicture> twelve;
    ASSERT_NO_THROW(twelve = FullResolutionPicture::open(fixture("avif-12mp.avif")));
    EXPECT_EQ(twelve->size(), QSize(4032, 3024));
    const QImage corner = twelve->region(QRect(4000, 3000, 32, 24));
    ASSERT_FALSE(corner.isNull());
    EXPECT_LE(testing_support::channelDistance(corner.pixelColor(31, 23), QColor(200, 100, 50)), 2);
    const double kept = residentMb() - before;
    std::printf("12 MP loupe: %.0f MB more resident\n", kept);
    // 36 MB kept, and what glibc has not yet given back of the decode's own
    // (measured 20 to 65 MB more): not two copies of the picture.
    EXPECT_LT(kept, 110);
    twelve.reset();

    const double again = residentMb();
    EXPECT_THROW(FullResolutionPicture::open(fixture("avif-48mp.avif")), PictureError);
    EXPECT_LT(residentMb() - again, 16);
}

// A stop during libheif's decode, which cannot be stopped, returns without
// waiting for it: the decode is still running when the read has ended.
TEST(HeifTest, AStopLeavesTheDecode)
{
    std::atomic<bool> cancel{false};
    ReadControl control;
    control.cancel = &cancel;
    control.progress = [&](double) { cancel = true; };
    EXPECT_THROW(readPictureFile(fixture("avif-48mp.avif"), control), PictureCancelled);
    EXPECT_GT(unstoppableWorkPool().activeThreadCount(), 0);
    finishPictureReads();
    EXPECT_EQ(unstoppableWorkPool().activeThreadCount(), 0);
}

QImage ReadBytes(QByteArray bytes)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return readPicture(device, QStringLiteral("hostile.heic"));
}

// Offsets of every box of `type` in the file (searched as bytes, the
// fixtures being small and their names unambiguous).
std::vector<qsizetype> boxesOf(const QByteArray& file, const char* type)
{
    std::vector<qsizetype> at;
    for (qsizetype i = file.indexOf(type); i >= 4; i = file.indexOf(type, i + 1))
        at.push_back(i - 4);
    return at;
}

QByteArray withBoxSize(QByteArray file, const char* type, quint32 size)
{
    const auto at = boxesOf(file, type);
    EXPECT_FALSE(at.empty()) << type;
    if (!at.empty())
        qToBigEndian<quint32>(size, file.data() + at.front());
    return file;
}

QByteArray withSides(QByteArray file, quint32 width, quint32 height)
{
    for (const qsizetype at : boxesOf(file, "ispe")) {
        qToBigEndian<quint32>(width, file.data() + at + 12);
        qToBigEndian<quint32>(height, file.data() + at + 16);
    }
    return file;
}

// Files that lie are refused, by the view and by the loupe, without decoding
// what they claim.
TEST(HeifTest, HostileFilesAreRefused)
{
    const QByteArray heic = fixtureBytes("heif-quadrants.heic");
    const QByteArray avif = fixtureBytes("avif-quadrants.avif");
    const QByteArray grid = fixtureBytes("avif-grid.avif");
    // Untouched, each is read.
    for (const QByteArray& intact : {heic, avif, grid}) {
        EXPECT_NO_THROW(ReadBytes(intact));
        EXPECT_NO_THROW(FullResolutionPicture::open(intact, QStringLiteral("intact.heic")));
    }
    struct Case { const char* what; QByteArray bytes; };
    const Case cases[] = {
        {"huge sides", withSides(heic, 1000000, 1000000)},
        {"a side above libheif's", withSides(avif, 70000, 60)},
        {"2^30 pixels and more", withSides(avif, 40000, 30000)},
        {"a huge grid", withSides(grid, 60000, 60000)},
        {"no sides", withSides(avif, 0, 0)},
        {"cut in half", heic.left(heic.size() / 2)},
        {"cut after the header", avif.left(200)},
        {"cut in the ftyp box", avif.left(20)},
        {"without its last byte", avif.left(avif.size() - 1)},
        {"meta longer than the file", withBoxSize(heic, "meta", 0x7fffffff)},
        {"meta of zero length", withBoxSize(avif, "meta", 0)},
        {"meta shorter than its header", withBoxSize(avif, "meta", 4)},
        {"iloc longer than meta", withBoxSize(heic, "iloc", 100000)},
        {"mdat longer than the file", withBoxSize(heic, "mdat", 0x7fffffff)},
        {"mdat shorter than its header", withBoxSize(avif, "mdat", 3)},
        {"ipco shorter than its header", withBoxSize(avif, "ipco", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double before = residentMb();
        QElapsedTimer timer;
        timer.start();
        EXPECT_THROW(ReadBytes(c.bytes), PictureError);
        EXPECT_THROW(FullResolutionPicture::open(c.bytes, QStringLiteral("hostile.heic")), PictureError);
        EXPECT_LT(residentMb() - before, 64) << "MB held";
        std::printf("%-32s refused in %lld ms\n", c.what, timer.elapsed());
    }
}

} // namespace
} // namespace tintara
