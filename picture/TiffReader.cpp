// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffReader.h"

#include "PictureLimits.h"
#include "TiffDevice.h"

#include <QIODevice>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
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

// Down the picture a band of `band` rows at a time, with a check for a stop
// and the progress before each: read(first row, rows).
template <typename Read>
void forEachBand(qint64 height, uint32_t band, const ReadContext& context, Read&& read)
{
    for (qint64 y = 0; y < height; y += band) {
        context.checkCancelled();
        context.report(double(y) / double(height));
        read(y, static_cast<uint32_t>(std::min<qint64>(band, height - y)));
    }
}

// Grey of 8 bits, or bilevel, stored as plain samples: they go to the
// shrinker as one channel, without libtiff's RGBA conversion, which would
// triple the work of the largest pictures (fax pages, scans). With an ICC
// profile the RGBA road is kept, as the loupe's full-resolution reading takes it.
struct PlainGrey {
    bool bilevel = false;
    bool minIsWhite = false;
};

std::optional<PlainGrey> plainGrey(TIFF* tiff, const TIFFRGBAImage& image, bool hasProfile)
{
    uint16_t format = SAMPLEFORMAT_UINT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    if (hasProfile || image.samplesperpixel != 1 || image.alpha != 0 || format != SAMPLEFORMAT_UINT ||
        (image.photometric != PHOTOMETRIC_MINISBLACK && image.photometric != PHOTOMETRIC_MINISWHITE) ||
        (image.bitspersample != 8 && image.bitspersample != 1))
        return std::nullopt;
    return PlainGrey{image.bitspersample == 1, image.photometric == PHOTOMETRIC_MINISWHITE};
}

// Stored rows as the shrinker takes them: plain grey as it is, or libtiff's
// RGBA for the layout laid over white.
class RowSamples {
public:
    RowSamples(TIFFRGBAImage& image, std::optional<PlainGrey> grey, uint32_t width, uint32_t rows)
        : m_image(image), m_grey(grey), m_row(std::size_t(width) * (grey ? 1 : 3))
    {
        if (!grey)
            m_pixels.resize(std::size_t(width) * rows);
    }

    // `rows` stored rows of `width` pixels, `stride` bytes apart: the first
    // `columns` pixels of each go to add(row index, samples).
    template <typename Add>
    void convert(const unsigned char* stored, std::size_t stride, uint32_t width, uint32_t rows, std::size_t columns,
                 Add&& add)
    {
        if (m_grey) {
            for (uint32_t r = 0; r < rows; ++r)
                add(r, grey(stored + std::size_t(r) * stride, columns));
            return;
        }
        m_image.put.contig(&m_image, m_pixels.data(), 0, 0, width, rows, 0, 0, const_cast<unsigned char*>(stored));
        for (uint32_t r = 0; r < rows; ++r) {
            rgbaOverWhite(m_pixels.data() + std::size_t(r) * width, columns, m_row.data());
            add(r, m_row.data());
        }
    }

private:
    const std::uint8_t* grey(const unsigned char* stored, std::size_t count)
    {
        const PlainGrey& grey = *m_grey;
        if (!grey.bilevel && !grey.minIsWhite)
            return stored;
        std::uint8_t* out = m_row.data();
        if (!grey.bilevel) {
            for (std::size_t x = 0; x < count; ++x)
                out[x] = static_cast<std::uint8_t>(255 - stored[x]);
            return out;
        }
        // Bits from the most significant on, as libtiff hands them whatever the fill order.
        const std::uint8_t set = grey.minIsWhite ? 0 : 255;
        for (std::size_t x = 0; x < count; ++x)
            out[x] = (stored[x >> 3] >> (7 - (x & 7))) & 1 ? set : static_cast<std::uint8_t>(255 - set);
        return out;
    }

    TIFFRGBAImage& m_image;
    std::optional<PlainGrey> m_grey;
    std::vector<uint32_t> m_pixels;
    std::vector<std::uint8_t> m_row;
};

// Strips read row by row, each decoded once however many rows it holds:
// reading a band of a strip with libtiff's RGBA reader decodes the strip
// from its start again. Converted a band at a time.
void readScanlines(TIFF* tiff, TIFFRGBAImage& image, std::optional<PlainGrey> grey, AreaShrinker& shrinker,
                   const ReadContext& context)
{
    const qint64 width = image.width, height = image.height;
    const tmsize_t lineBytes = TIFFScanlineSize(tiff);
    if (lineBytes <= 0 || !image.put.contig)
        context.fail();
    const uint32_t band = bandRows(width, std::size_t(lineBytes), 1);
    std::vector<unsigned char> lines(std::size_t(lineBytes) * band);
    RowSamples samples(image, grey, static_cast<uint32_t>(width), band);
    forEachBand(height, band, context, [&](qint64 y, uint32_t rows) {
        for (uint32_t r = 0; r < rows; ++r)
            if (TIFFReadScanline(tiff, lines.data() + std::size_t(r) * lineBytes, static_cast<uint32_t>(y + r), 0) < 0)
                context.fail();
        samples.convert(lines.data(), std::size_t(lineBytes), static_cast<uint32_t>(width), rows, std::size_t(width),
                        [&](uint32_t r, const std::uint8_t* row) { shrinker.addRow(static_cast<int>(y + r), row); });
    });
}

// How many rows a band of the shrinker's holds within the bound.
uint32_t bandHeightFor(const AreaShrinker& shrinker)
{
    const std::size_t rowBytes = (std::size_t(shrinker.target().width()) + 1) * 3 * sizeof(std::uint64_t);
    return static_cast<uint32_t>(std::max<std::size_t>(1, TiffBandBytes / rowBytes));
}

// Tiles read one at a time, each decoded once: a tile row's rows are
// collected across in a band of the shrinker's, tile by tile. Only the tiles
// of columns from .. to - 1 (from a tile's edge); progress is reported when
// `reports`.
void readTiles(TIFF* tiff, TIFFRGBAImage& image, std::optional<PlainGrey> grey, AreaShrinker& shrinker,
               const ReadContext& context, qint64 from, qint64 to, bool reports)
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
    RowSamples samples(image, grey, tileWidth, slice);
    for (qint64 tileY = 0; tileY < height; tileY += tileHeight) {
        const qint64 tileRows = std::min<qint64>(tileHeight, height - tileY);
        for (qint64 part = 0; part < tileRows; part += bandHeight) {
            const qint64 partRows = std::min<qint64>(bandHeight, tileRows - part);
            shrinker.beginBand(static_cast<int>(tileY + part), static_cast<int>(partRows));
            for (qint64 x = from; x < to; x += tileWidth) {
                // Every tile: a tile row of a very wide picture is a lot of work.
                context.checkCancelled();
                if (reports)
                    context.report((double(tileY + part) + partRows * double(x) / double(width)) / double(height));
                if (TIFFReadTile(tiff, raw.data(), static_cast<uint32_t>(x), static_cast<uint32_t>(tileY), 0, 0) < 0)
                    context.fail();
                const std::size_t columns = std::size_t(std::min<qint64>(tileWidth, width - x));
                for (qint64 s = part; s < part + partRows; s += slice) {
                    const uint32_t rows = static_cast<uint32_t>(std::min<qint64>(slice, part + partRows - s));
                    samples.convert(raw.data() + std::size_t(s) * std::size_t(tileRowBytes), std::size_t(tileRowBytes),
                                    tileWidth, rows, columns, [&](uint32_t r, const std::uint8_t* row) {
                                        shrinker.addBandSpan(static_cast<int>(tileY + s + r), static_cast<int>(x),
                                                             static_cast<int>(columns), row);
                                    });
                }
            }
            shrinker.endBand();
        }
    }
}

// Whether two handles read pictures of one layout, so that a tile of either
// fits where the other's would.
bool sameLayout(TIFF* one, TIFF* other)
{
    for (const uint32_t tag : {TIFFTAG_IMAGEWIDTH, TIFFTAG_IMAGELENGTH, TIFFTAG_TILEWIDTH, TIFFTAG_TILELENGTH}) {
        uint32_t a = 0, b = 0;
        if (!TIFFGetField(one, tag, &a) || !TIFFGetField(other, tag, &b) || a != b)
            return false;
    }
    for (const uint32_t tag : {TIFFTAG_BITSPERSAMPLE, TIFFTAG_SAMPLESPERPIXEL, TIFFTAG_PHOTOMETRIC,
                               TIFFTAG_PLANARCONFIG, TIFFTAG_SAMPLEFORMAT}) {
        uint16_t a = 0, b = 0;
        if (!TIFFGetFieldDefaulted(one, tag, &a) || !TIFFGetFieldDefaulted(other, tag, &b) || a != b)
            return false;
    }
    return TIFFTileSize(one) == TIFFTileSize(other) && TIFFTileRowSize(one) == TIFFTileRowSize(other);
}

// Tiles of a picture two or more tiles wide, on two threads: decoding is most
// of the work of the largest. Each thread reads its half of every tile row
// through a libtiff handle of its own into a shrinker of its own, and the
// sums are added. Where no second reader of the bytes can be had, one thread.
void readTilesOnTwoThreads(QIODevice& device, TIFF* tiff, TIFFRGBAImage& image, std::optional<PlainGrey> grey,
                           AreaShrinker& shrinker, const ReadContext& context)
{
    const qint64 width = image.width;
    uint32_t tileWidth = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    const qint64 tilesAcross = tileWidth > 0 ? (width + tileWidth - 1) / tileWidth : 0;
    const std::unique_ptr<QIODevice> besideDevice =
        tilesAcross >= 2 && QThread::idealThreadCount() >= 2 ? besideReader(device) : nullptr;
    const TiffHandle beside = besideDevice ? openTiff(*besideDevice) : nullptr;
    TiffRgbaImage besideRgba;
    if (!beside || !sameLayout(tiff, beside.get()) || !besideRgba.begin(beside.get())) {
        readTiles(tiff, image, grey, shrinker, context, 0, width, true);
        return;
    }

    const qint64 split = tilesAcross / 2 * tileWidth;
    AreaShrinker right(shrinker.source(), shrinker.target(), grey ? 1 : 3, 255);
    // The other half stops when this one does, or when the reader is asked to.
    std::atomic<bool> stop{false};
    const ReadControl besideControl{&stop, {}};
    const ReadContext besideContext(besideControl, context.fileName(), context.view());
    std::future<void> other = std::async(std::launch::async, [&] {
        readTiles(beside.get(), besideRgba.image, grey, right, besideContext, split, width, false);
    });
    try {
        readTiles(tiff, image, grey, shrinker, context, 0, split, true);
        while (other.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            if (context.cancelled())
                stop = true;
    } catch (...) {
        stop = true;
        other.wait();
        throw;
    }
    other.get(); // what ended the other half, if anything did
    shrinker.add(right);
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
    std::vector<uint32_t> pixels(std::size_t(width) * band);
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    forEachBand(height, band, context, [&](qint64 y, uint32_t rows) {
        image.row_offset = static_cast<int>(y);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, pixels.data(), static_cast<uint32_t>(width), rows))
            context.fail();
        for (uint32_t r = 0; r < rows; ++r) {
            rgbaOverWhite(pixels.data() + std::size_t(r) * width, std::size_t(width), row.data());
            shrinker.addRow(static_cast<int>(y + r), row.data());
        }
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
    TiffRgbaImage rgba;
    // Rows as stored: the orientation is applied once the picture is small.
    if (!rgba.begin(tiff.get()))
        context.fail();
    TIFFRGBAImage& image = rgba.image;

    DecodedPicture picture;
    const qint64 width = image.width, height = image.height;
    checkDeclaredSize(width, height, context);
    picture.storedSize = QSize(static_cast<int>(width), static_cast<int>(height));
    picture.orientation = image.orientation;
    picture.iccProfile = iccProfileOf(tiff.get());

    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    const std::optional<PlainGrey> grey = plainGrey(tiff.get(), image, !picture.iccProfile.isEmpty());
    AreaShrinker shrinker(picture.storedSize, target, grey ? 1 : 3, 255);
    if (!image.isContig || (!TIFFIsTiled(tiff.get()) && subsampled(tiff.get(), image)))
        readBands(tiff.get(), image, shrinker, context);
    else if (TIFFIsTiled(tiff.get()))
        readTilesOnTwoThreads(device, tiff.get(), image, grey, shrinker, context);
    else
        readScanlines(tiff.get(), image, grey, shrinker, context);
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
