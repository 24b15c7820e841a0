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

// YCbCr stored in blocks of subsampled chroma, which libtiff converts only
// block row by block row, from whole strips or tiles.
bool subsampled(TIFF* tiff, const TIFFRGBAImage& image)
{
    if (image.photometric != PHOTOMETRIC_YCBCR)
        return false;
    uint16_t across = 1, down = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_YCBCRSUBSAMPLING, &across, &down);
    return across != 1 || down != 1;
}

// Down the picture a band of `band` rows at a time: fill(y, rows, pixels)
// puts the band's rows as RGBA into pixels, each row goes over white into
// the shrinker.
template <typename Fill>
void shrinkBands(qint64 width, qint64 height, uint32_t band, AreaShrinker& shrinker, const ReadContext& context,
                 Fill&& fill)
{
    std::vector<uint32_t> pixels(std::size_t(width) * band);
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    for (qint64 y = 0; y < height; y += band) {
        context.checkCancelled();
        context.report(double(y) / double(height));
        const uint32_t rows = static_cast<uint32_t>(std::min<qint64>(band, height - y));
        fill(y, rows, pixels.data());
        for (uint32_t r = 0; r < rows; ++r) {
            rgbaOverWhite(pixels.data() + std::size_t(r) * width, std::size_t(width), row.data());
            shrinker.addRow(static_cast<int>(y + r), row.data());
        }
    }
}

// Strips read row by row, each decoded once however many rows it holds:
// reading a band of a strip with libtiff's RGBA reader decodes the strip
// from its start again. Converted to RGBA by libtiff's own routine for the
// layout, a band at a time.
void readScanlines(TIFF* tiff, TIFFRGBAImage& image, AreaShrinker& shrinker, const ReadContext& context)
{
    const qint64 width = image.width, height = image.height;
    const tmsize_t lineBytes = TIFFScanlineSize(tiff);
    if (lineBytes <= 0 || !image.put.contig)
        context.fail();
    const uint32_t band = bandRows(width, std::size_t(lineBytes), 1);
    std::vector<unsigned char> lines(std::size_t(lineBytes) * band);
    shrinkBands(width, height, band, shrinker, context, [&](qint64 y, uint32_t rows, uint32_t* pixels) {
        for (uint32_t r = 0; r < rows; ++r)
            if (TIFFReadScanline(tiff, lines.data() + std::size_t(r) * lineBytes, static_cast<uint32_t>(y + r), 0) < 0)
                context.fail();
        image.put.contig(&image, pixels, 0, 0, static_cast<uint32_t>(width), rows, 0, 0, lines.data());
    });
}

// How many rows a band of the shrinker's holds within the bound.
uint32_t bandHeightFor(const AreaShrinker& shrinker)
{
    const std::size_t rowBytes = (std::size_t(shrinker.target().width()) + 1) * 3 * sizeof(std::uint64_t);
    return static_cast<uint32_t>(std::max<std::size_t>(1, TiffBandBytes / rowBytes));
}

// Tiles read one at a time, each decoded once: a tile row's rows are
// collected across in a band of the shrinker's, tile by tile.
void readTiles(TIFF* tiff, TIFFRGBAImage& image, AreaShrinker& shrinker, const ReadContext& context)
{
    const qint64 width = image.width, height = image.height;
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    const tmsize_t tileBytes = TIFFTileSize(tiff), tileRowBytes = TIFFTileRowSize(tiff);
    if (tileWidth == 0 || tileHeight == 0 || tileWidth > MaxDeclaredSide || tileHeight > MaxDeclaredSide ||
        tileBytes <= 0 || tileRowBytes <= 0 || tileBytes > MaxTiffAllocation || !image.put.contig)
        context.fail();
    // Subsampled tiles are converted whole (libtiff's own way); others a few rows at a time.
    const bool whole = subsampled(tiff, image);
    const uint32_t slice =
        whole ? tileHeight : std::min<uint32_t>(tileHeight, bandRows(tileWidth, std::size_t(tileRowBytes), 1));
    if (qint64(tileWidth) * slice * 4 > qint64(4 * TiffBandBytes))
        context.fail();
    // A tile row taller than a band is read in parts, each part decoding its tiles again.
    const uint32_t bandHeight = std::min<uint32_t>(tileHeight, std::max<uint32_t>(slice, bandHeightFor(shrinker)));
    std::vector<unsigned char> raw(static_cast<std::size_t>(tileBytes));
    std::vector<uint32_t> pixels(std::size_t(tileWidth) * slice);
    std::vector<std::uint8_t> row(std::size_t(tileWidth) * 3);
    for (qint64 tileY = 0; tileY < height; tileY += tileHeight) {
        const qint64 tileRows = std::min<qint64>(tileHeight, height - tileY);
        for (qint64 part = 0; part < tileRows; part += bandHeight) {
            const qint64 partRows = std::min<qint64>(bandHeight, tileRows - part);
            shrinker.beginBand(static_cast<int>(tileY + part), static_cast<int>(partRows));
            for (qint64 x = 0; x < width; x += tileWidth) {
                // Every tile: a tile row of a very wide picture is a lot of work.
                context.checkCancelled();
                context.report((double(tileY + part) + partRows * double(x) / double(width)) / double(height));
                if (TIFFReadTile(tiff, raw.data(), static_cast<uint32_t>(x), static_cast<uint32_t>(tileY), 0, 0) < 0)
                    context.fail();
                const std::size_t columns = std::size_t(std::min<qint64>(tileWidth, width - x));
                for (qint64 s = part; s < part + partRows; s += slice) {
                    const uint32_t rows = static_cast<uint32_t>(std::min<qint64>(slice, part + partRows - s));
                    image.put.contig(&image, pixels.data(), 0, 0, tileWidth, rows, 0, 0,
                                     raw.data() + std::size_t(s) * std::size_t(tileRowBytes));
                    for (uint32_t r = 0; r < rows; ++r) {
                        rgbaOverWhite(pixels.data() + std::size_t(r) * tileWidth, columns, row.data());
                        shrinker.addBandSpan(static_cast<int>(tileY + s + r), static_cast<int>(x),
                                             static_cast<int>(columns), row.data());
                    }
                }
            }
            shrinker.endBand();
        }
    }
}

// Planes stored apart, and subsampled strips: libtiff's RGBA reader, a band
// of whole strips or tile rows at a time where that fits.
void readBands(TIFF* tiff, TIFFRGBAImage& image, AreaShrinker& shrinker, const ReadContext& context)
{
    const qint64 width = image.width, height = image.height;
    uint32_t band = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &band);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &band);
    // Subsampled pictures are cut into whole blocks of chroma (at most 4 rows).
    const uint32_t block = subsampled(tiff, image) ? 4 : 1;
    band = static_cast<uint32_t>(std::min<qint64>({std::max<qint64>(band, 1), bandRows(width, 0, block), height}));
    shrinkBands(width, height, band, shrinker, context, [&](qint64 y, uint32_t rows, uint32_t* pixels) {
        image.row_offset = static_cast<int>(y);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, pixels, static_cast<uint32_t>(width), rows))
            context.fail();
    });
}

} // namespace

uint32_t bandRows(qint64 width, std::size_t storedRowBytes, uint32_t block)
{
    const std::size_t rowBytes = std::size_t(width) * 4 + storedRowBytes;
    const std::size_t rows = TiffBandBytes / std::max<std::size_t>(rowBytes, 1) / block * block;
    return static_cast<uint32_t>(std::clamp<std::size_t>(rows, block, std::size_t(1) << 20));
}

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

    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    AreaShrinker shrinker(picture.storedSize, target, 3, 255);
    if (!image.isContig)
        readBands(tiff.get(), image, shrinker, context);
    else if (TIFFIsTiled(tiff.get()))
        readTiles(tiff.get(), image, shrinker, context);
    else if (subsampled(tiff.get(), image))
        readBands(tiff.get(), image, shrinker, context);
    else
        readScanlines(tiff.get(), image, shrinker, context);
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
