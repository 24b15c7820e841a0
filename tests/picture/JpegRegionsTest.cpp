// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Rectangles decoded from progressive JPEGs, which keep only the
// rectangle's coefficients, against djpeg's decoding of the whole picture.
#include "JpegRegions.h"
#include "ReferenceDecoding.h"
#include "RgbCompression.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace tintara {
namespace {

// Each Coding is one way of storing the same kind of noisy picture. The test writes a JPEG for
// each, has djpeg decode it whole, then asks a single openJpegRegions source for ten rectangles in
// turn and compares every pixel. Because the source is kept between rectangles, anything one
// decode left behind would show in a later one.
struct Coding {
    const char* name;
    int lumaH, lumaV; // the luma's sampling factors; the chroma's are 1 x 1
    bool grey;
    bool arithmetic;
};

// A grainy picture: every block has many nonzero coefficients, refined by
// later scans, so that a coefficient kept wrong shows in the pixels.
void writeProgressiveJpeg(const QString& path, int width, int height, const Coding& coding)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it; the standard one ends the process on a fatal error.
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    const int components = coding.grey ? 1 : 3;
    if (coding.grey) {
        codec.image_width = JDIMENSION(width);
        codec.image_height = JDIMENSION(height);
        codec.input_components = 1;
        codec.in_color_space = JCS_GRAYSCALE;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, 85, TRUE);
    } else {
        setUpRgbCompression(codec, width, height, 85);
        // These replace the factors chosen by the set-up, so they must come after it. 2 x 2 halves
        // the chroma both ways, 1 x 2 in height alone.
        codec.comp_info[0].h_samp_factor = coding.lumaH;
        codec.comp_info[0].v_samp_factor = coding.lumaV;
    }
    codec.arith_code = coding.arithmetic ? TRUE : FALSE;
    jpeg_simple_progression(&codec); // successive approximation: refining scans
    jpeg_start_compress(&codec, TRUE);
    std::vector<unsigned char> row(std::size_t(width) * components);
    JSAMPROW rows[1] = {row.data()};
    std::uint32_t noise = 2166136261u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * components; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The noise adds 0 to 31 to a slope, and the cast wraps the sum modulo 256: at the
            // last RGB sample of a 437 x 301 picture the slope is (3930 + 1500) / 7 = 775, so
            // noise of 31 gives 806, stored as 38.
            row[std::size_t(x)] = static_cast<unsigned char>((x * 3 + y * 5) / 7 + (noise >> 27));
        }
        jpeg_write_scanlines(&codec, rows, 1);
    }
    // With several scans the coefficients are held back and written out here, so the file must
    // stay open until this returns.
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::fclose(file);
}

QImage toImage(const PixelImage& pixels)
{
    QImage image(pixels.size, QImage::Format_RGB888);
    for (int y = 0; y < pixels.size.height(); ++y)
        for (int x = 0; x < pixels.size.width(); ++x) {
            // Rows follow each other without padding: in a three-channel picture 15 wide, pixel
            // (2, 1) starts at byte (15 + 2) * 3 = 51.
            const unsigned char* p = pixels.pixels.data() + (std::size_t(y) * pixels.size.width() + x) * pixels.channels;
            image.setPixelColor(x, y, pixels.channels == 1 ? QColor(p[0], p[0], p[0]) : QColor(p[0], p[1], p[2]));
        }
    return image;
}

TEST(JpegRegionsTest, ProgressiveRectanglesLikeDjpeg)
{
    const std::vector<Coding> codings = {
        {"4:2:0", 2, 2, false, false},
        {"4:2:2", 2, 1, false, false},
        {"4:4:4", 1, 1, false, false},
        {"4:4:0", 1, 2, false, false},
        {"grey", 1, 1, true, false},
        {"4:2:0, arithmetic coding", 2, 2, false, true},
    };
    // Not a whole number of blocks either way; the rectangles: corners, the
    // middle, a band across, across block and iMCU edges, single pixels.
    const int w = 437, h = 301;
    // {31, 47, 33, 18} covers x 31 to 63 and y 47 to 64, so it starts on the last column and row
    // of one block and ends on the first row of another.
    const std::vector<QRect> places = {
        {0, 0, 15, 15},       {w - 15, h - 15, 15, 15}, {w - 1, 0, 1, 1},     {0, h - 1, 1, 1},
        {200, 140, 15, 15},   {0, 150, w, 3},           {150, 0, 5, h},        {31, 47, 33, 18},
        {w - 70, 90, 70, 70}, {0, 0, w, h},
    };
    QTemporaryDir folder;
    for (const Coding& coding : codings) {
        SCOPED_TRACE(coding.name);
        const QString path = folder.filePath(QStringLiteral("picture.jpg"));
        writeProgressiveJpeg(path, w, h, coding);
        const QImage reference = testing_support::referenceDecoding(QStringLiteral("djpeg %1"), path);
        ASSERT_EQ(reference.size(), QSize(w, h));
        auto file = std::make_unique<QFile>(path);
        ASSERT_TRUE(file->open(QIODevice::ReadOnly));
        const ReadControl control;
        const ReadContext context(control, path, {});
        const auto source = openJpegRegions(std::move(file), context);
        ASSERT_EQ(source->access(), RegionAccess::WholePass);
        for (const QRect& place : places) {
            const QImage got = toImage(source->decode(place, context));
            // Stops here on a wrong size, since the loops below index by the requested rectangle.
            ASSERT_EQ(got.size(), place.size());
            int differing = 0;
            for (int y = 0; y < place.height(); ++y)
                for (int x = 0; x < place.width(); ++x)
                    differing += got.pixel(x, y) != reference.pixel(place.x() + x, place.y() + y);
            EXPECT_EQ(differing, 0) << "at " << place.x() << ", " << place.y() << " (" << place.width() << " x "
                                    << place.height() << ")";
        }
    }
}

} // namespace
} // namespace tintara
