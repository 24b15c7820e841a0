// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffReader.h"

#include "PictureLimits.h"
#include "TiffDevice.h"

#include <QIODevice>

#include <algorithm>
#include <memory>
#include <vector>

#include <tiffio.h>

namespace tintara {
namespace {

// Rows are read in bands of whole strips or tiles, at most this large.
constexpr std::size_t MaxBandBytes = std::size_t(16) << 20;

} // namespace

bool isTiff(const QByteArray& head)
{
    return head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)) ||
           head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4));
}

DecodedPicture readTiff(QIODevice& device, const ReadContext& context)
{
    const auto tiff = openTiff(device);
    if (!tiff)
        context.fail();
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tiff.get(), message))
        context.fail();
    TiffRgbaImage rgba;
    if (!TIFFRGBAImageBegin(&rgba.image, tiff.get(), 1, message))
        context.fail();
    rgba.begun = true;
    TIFFRGBAImage& image = rgba.image;
    // Rows as stored: the orientation is applied once the picture is small.
    image.req_orientation = image.orientation;

    DecodedPicture picture;
    const qint64 width = image.width, height = image.height;
    checkDeclaredSize(width, height, context);
    picture.storedSize = QSize(static_cast<int>(width), static_cast<int>(height));
    picture.orientation = image.orientation;
    uint32_t iccLength = 0;
    void* icc = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &iccLength, &icc) && icc && iccLength > 0)
        picture.iccProfile = QByteArray(static_cast<const char*>(icc), static_cast<qsizetype>(iccLength));

    uint32_t band = 0;
    if (TIFFIsTiled(tiff.get()))
        TIFFGetField(tiff.get(), TIFFTAG_TILELENGTH, &band);
    else
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &band);
    // A band too large to hold is cut to a multiple of 16 rows, which keeps
    // whole the blocks of subsampled and JPEG-compressed pictures.
    const qint64 mostRows = std::max<qint64>(16, qint64(MaxBandBytes / (std::size_t(width) * 4)) & ~qint64(15));
    band = static_cast<uint32_t>(std::min<qint64>({std::max<qint64>(band, 1), mostRows, height}));

    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    AreaShrinker shrinker(picture.storedSize, target, 3, 255);
    std::vector<uint32_t> pixels(std::size_t(width) * band);
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    for (qint64 y = 0; y < height; y += band) {
        context.checkCancelled();
        context.report(double(y) / double(height));
        const uint32_t rows = static_cast<uint32_t>(std::min<qint64>(band, height - y));
        image.row_offset = static_cast<int>(y);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, pixels.data(), static_cast<uint32_t>(width), rows))
            context.fail();
        for (uint32_t r = 0; r < rows; ++r) {
            rgbaOverWhite(pixels.data() + std::size_t(r) * width, std::size_t(width), row.data());
            shrinker.addRow(static_cast<int>(y + r), row.data());
        }
    }
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
