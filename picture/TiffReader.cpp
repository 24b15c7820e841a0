// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffReader.h"

#include "PictureLimits.h"

#include <QIODevice>

#include <algorithm>
#include <memory>
#include <vector>

#include <tiffio.h>

namespace tintara {
namespace {

// No single allocation of libtiff's may be larger: damaged headers cannot
// claim gigabytes.
constexpr tmsize_t MaxSingleAllocation = tmsize_t(256) << 20;
// Rows are read in bands of whole strips or tiles, at most this large.
constexpr std::size_t MaxBandBytes = std::size_t(16) << 20;

tmsize_t readProc(thandle_t handle, void* data, tmsize_t size)
{
    return static_cast<tmsize_t>(static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), size));
}

tmsize_t writeProc(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = static_cast<qint64>(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    if (to < 0 || !device->seek(to))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(to);
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t handle)
{
    return static_cast<toff_t>(static_cast<QIODevice*>(handle)->size());
}

int mapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapProc(thandle_t, void*, toff_t) {}

// Errors and warnings are not printed; a failed call says enough.
int quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

struct RgbaImage {
    TIFFRGBAImage image{};
    bool begun = false;
    ~RgbaImage()
    {
        if (begun)
            TIFFRGBAImageEnd(&image);
    }
};

std::unique_ptr<TIFF, TiffCloser> open(QIODevice& device)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        return {};
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), MaxSingleAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    // "m": read through the device, never mapped.
    return std::unique_ptr<TIFF, TiffCloser>(TIFFClientOpenExt("picture", "rm", &device, readProc, writeProc, seekProc,
                                                               closeProc, sizeProc, mapProc, unmapProc,
                                                               options.get()));
}

} // namespace

bool isTiff(const QByteArray& head)
{
    return head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)) ||
           head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4));
}

DecodedPicture readTiff(QIODevice& device, const ReadContext& context)
{
    const auto tiff = open(device);
    if (!tiff)
        context.fail();
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tiff.get(), message))
        context.fail();
    RgbaImage rgba;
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
            const uint32_t* in = pixels.data() + std::size_t(r) * width;
            std::uint8_t* out = row.data();
            // libtiff hands premultiplied alpha: over white, the colour gains what alpha lacks.
            for (qint64 x = 0; x < width; ++x, ++in, out += 3) {
                const uint32_t clear = 255 - TIFFGetA(*in);
                out[0] = static_cast<std::uint8_t>(std::min<uint32_t>(255, TIFFGetR(*in) + clear));
                out[1] = static_cast<std::uint8_t>(std::min<uint32_t>(255, TIFFGetG(*in) + clear));
                out[2] = static_cast<std::uint8_t>(std::min<uint32_t>(255, TIFFGetB(*in) + clear));
            }
            shrinker.addRow(static_cast<int>(y + r), row.data());
        }
    }
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
