// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The view of every fixture against what the reference tools make of it:
// libpng (its own transformations and compositing, in png-reference),
// libjpeg's djpeg, libtiff's tiff2rgba, lcms2's jpgicc and tificc with
// colord's profiles, ImageMagick's -auto-orient for orientations.
#include "PictureReader.h"
#include "ReferenceDecoding.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tintara {
namespace {

const QString Fixtures = QStringLiteral(TINTARA_FIXTURES);

struct Case {
    const char* fixture;
    QByteArray reference; // a shell pipeline writing a PPM or PGM; %1 is the fixture
    int tolerance;
    bool quadrants = true; // flat quadrants, compared away from their boundaries
};

void expectCasesMatch(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString path = Fixtures + QLatin1Char('/') + QLatin1String(c.fixture);
        QImage view;
        ASSERT_NO_THROW(view = readPictureFile(path));
        EXPECT_EQ(view.size(), ViewSize);
        EXPECT_EQ(view.format(), QImage::Format_RGB888);
        const QImage reference = testing_support::referenceDecoding(QString::fromUtf8(c.reference), path);
        const int largest = testing_support::expectViewMatches(view, reference, c.tolerance, c.quadrants, c.fixture);
        std::printf("%-40s largest difference from the reference %d (allowed %d)\n", c.fixture, largest, c.tolerance);
    }
}

const QString PngReference = QStringLiteral("'" TINTARA_PNG_REFERENCE "' %1");
const QByteArray Libpng = PngReference.toUtf8();
// The checks shrunk by netpbm's pixel mixing, an area average of the samples
// as they are (-linear), to the view's rectangle.
const QByteArray LibpngShrunk = (PngReference + QStringLiteral(" | pamscale -linear -width 351 -height 263")).toUtf8();

TEST(PictureReferenceTest, EveryPngLikeLibpng)
{
    expectCasesMatch({
        {"png-palette-1.png", Libpng, 1},
        {"png-palette-2.png", Libpng, 1},
        {"png-palette-4.png", Libpng, 1},
        {"png-palette-8-trns.png", Libpng, 1},
        {"png-palette-1-interlaced.png", Libpng, 1},
        {"png-grey-1.png", Libpng, 1},
        {"png-grey-2.png", Libpng, 1},
        {"png-grey-4.png", Libpng, 1},
        {"png-grey-8.png", Libpng, 1},
        {"png-grey-16.png", Libpng, 1},
        {"png-grey-8-trns.png", Libpng, 1},
        {"png-grey-16-trns.png", Libpng, 1},
        {"png-grey-4-interlaced.png", Libpng, 1},
        {"png-grey-alpha-8.png", Libpng, 1},
        {"png-grey-alpha-16.png", Libpng, 1},
        {"png-rgb-8.png", Libpng, 1},
        {"png-rgb-16.png", Libpng, 1},
        {"png-rgb-8-trns.png", Libpng, 1},
        {"png-rgb-16-trns.png", Libpng, 1},
        {"png-rgb-8-interlaced.png", Libpng, 1},
        {"png-rgb-16-trns-interlaced.png", Libpng, 1},
        {"png-rgba-8.png", Libpng, 1},
        {"png-rgba-16.png", Libpng, 1},
        {"png-rgba-16-interlaced.png", Libpng, 1},
        {"transparent.png", Libpng, 1},
        // One-pixel checks average to their mean only by area: a sampling shrink shows one of the two.
        {"png-palette-1-checks.png", LibpngShrunk, 1, false},
        {"png-rgb-8-checks.png", LibpngShrunk, 1, false},
        {"png-rgb-16-checks-interlaced.png", LibpngShrunk, 1, false},
    });
}

// Decoded at 1/2 to 1/8 scale, a JPEG differs a little from djpeg's full decode.
constexpr int JpegTolerance = 3;
constexpr const char* AutoOrient = "convert %1 -auto-orient ppm:-";

TEST(PictureReferenceTest, JpegsLikeDjpegAndUpright)
{
    expectCasesMatch({
        {"photo.jpg", "djpeg %1", JpegTolerance},
        {"photo-progressive.jpg", "djpeg %1", JpegTolerance},
        {"photo-grey.jpg", "djpeg %1", JpegTolerance},
        {"photo-cmyk.jpg", "convert %1 -colorspace sRGB ppm:-", JpegTolerance},
        {"quadrants.jpg", "djpeg %1", JpegTolerance},
        {"photo-orientation-2.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-3.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-4.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-5.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-6.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-7.jpg", AutoOrient, JpegTolerance},
        {"photo-orientation-8.jpg", AutoOrient, JpegTolerance},
    });
}

// What a colour-managed viewer shows: lcms2's own converters into sRGB,
// relative colorimetric; the result written losslessly where it can be.
constexpr int ColourTolerance = 2;

TEST(PictureReferenceTest, TaggedPicturesInSrgbLikeLcms)
{
    expectCasesMatch({
        {"photo-AdobeRGB1998.jpg", "jpgicc -t1 -q100 %1 out.jpg >/dev/null && djpeg out.jpg", ColourTolerance},
        {"photo-ProPhotoRGB.jpg", "jpgicc -t1 -q100 %1 out.jpg >/dev/null && djpeg out.jpg", ColourTolerance},
        // The phone photo: turned a quarter clockwise to stand upright.
        {"photo-AdobeRGB1998-orientation-6.jpg",
         "jpgicc -t1 -q100 %1 out.jpg >/dev/null && djpeg out.jpg | pamflip -cw", ColourTolerance},
        {"tiff-AdobeRGB1998.tif", "tificc -t1 %1 out.tif >/dev/null && tifftopnm out.tif 2>/dev/null",
         ColourTolerance},
        // ImageMagick carries the iCCP profile into the TIFF that tificc reads.
        {"png-rgb-8-AdobeRGB1998.png",
         "convert %1 in.tif && tificc -t1 in.tif out.tif >/dev/null && tifftopnm out.tif 2>/dev/null",
         ColourTolerance},
    });
}

constexpr const char* Libtiff = "tiff2rgba -c none %1 out.tif && tifftopnm out.tif 2>/dev/null";

TEST(PictureReferenceTest, TiffsLikeLibtiffAndUpright)
{
    expectCasesMatch({
        {"tiff-striped.tif", Libtiff, 0},
        {"tiff-tiled.tif", Libtiff, 0},
        {"tiff-16.tif", Libtiff, 0},
        {"tiff-jpeg.tif", Libtiff, 1},
        {"tiff-one-strip.tif", Libtiff, 0},
        {"tiff-separate.tif", Libtiff, 0},
        {"tiff-separate-tiled.tif", Libtiff, 0},
        {"quadrants.tif", Libtiff, 0},
        {"tiff-alpha.tif", "convert %1 -background white -flatten ppm:-", 1},
        {"tiff-grey-striped.tif", Libtiff, 0},
        {"tiff-grey-tiled.tif", Libtiff, 0},
        {"tiff-grey-min-is-white.tif", Libtiff, 0},
        {"tiff-bilevel.tif", Libtiff, 0},
        {"tiff-fax.tif", Libtiff, 0},
        {"tiff-fax-tiled.tif", Libtiff, 0},
        {"tiff-orientation-3.tif", AutoOrient, 0},
        {"tiff-orientation-6.tif", AutoOrient, 0},
        {"tiff-orientation-8.tif", AutoOrient, 0},
    });
}

// Grey and bilevel TIFFs go to the view by their own road: read into a view of
// their own size, every pixel is libtiff's (bilevel rows 203 pixels wide end
// within a byte).
TEST(PictureReferenceTest, GreyAndBilevelTiffsPixelForPixel)
{
    for (const char* name : {"detail-grey-striped.tif", "detail-grey-tiled.tif", "detail-grey-min-is-white.tif",
                             "detail-bilevel.tif", "detail-fax.tif", "detail-fax-tiled.tif"}) {
        SCOPED_TRACE(name);
        const QString path = Fixtures + QLatin1Char('/') + QLatin1String(name);
        const QImage reference = testing_support::referenceDecoding(QString::fromUtf8(Libtiff), path);
        ASSERT_FALSE(reference.isNull());
        QImage view;
        ASSERT_NO_THROW(view = readPictureFile(path, {}, reference.size()));
        ASSERT_EQ(view.size(), reference.size());
        EXPECT_EQ(view.convertToFormat(QImage::Format_RGB888), reference);
    }
}

TEST(PictureReferenceTest, TheLargestImageOfAnIcon)
{
    // The 48 x 48 image is the second of the file.
    expectCasesMatch({{"two-sizes.ico", "convert '%1[1]' ppm:-", 0}});
}

} // namespace
} // namespace tintara
