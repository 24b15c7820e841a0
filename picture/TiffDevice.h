// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <tiffio.h>

class QIODevice;

namespace tintara {

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// No single allocation of libtiff's may be larger: damaged headers cannot
// claim gigabytes.
constexpr tmsize_t MaxTiffAllocation = tmsize_t(256) << 20;

// Opens a TIFF read through the device (never mapped), quiet, with libtiff's
// single allocations bounded; null when it is no TIFF libtiff can open.
TiffHandle openTiff(QIODevice& device);

// A second reader of the device's bytes, for a libtiff handle that reads
// beside the first on another thread: the same open file read at positions
// of its own (its name is not opened again: it may name another file by now),
// or the same bytes in memory. Null for any other device.
std::unique_ptr<QIODevice> besideReader(QIODevice& device);

// The embedded ICC profile, empty without one.
QByteArray iccProfileOf(TIFF* tiff);

// libtiff's RGBA reading state, ended when it was begun.
struct TiffRgbaImage {
    TIFFRGBAImage image{};
    bool begun = false;
    // Begins RGBA reading of rows as stored (the orientation is applied by
    // the caller, once); false where libtiff cannot turn the pixels to RGBA.
    bool begin(TIFF* tiff);
    TiffRgbaImage() = default;
    TiffRgbaImage(const TiffRgbaImage&) = delete;
    TiffRgbaImage& operator=(const TiffRgbaImage&) = delete;
    ~TiffRgbaImage()
    {
        if (begun)
            TIFFRGBAImageEnd(&image);
    }
};

// RGBA pixels as libtiff's RGBA reading hands them (premultiplied alpha) as
// RGB over white: the colour gains what alpha lacks.
inline void rgbaOverWhite(const std::uint32_t* in, std::size_t count, std::uint8_t* out)
{
    for (std::size_t x = 0; x < count; ++x, ++in, out += 3) {
        const std::uint32_t clear = 255 - TIFFGetA(*in);
        out[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, TIFFGetR(*in) + clear));
        out[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, TIFFGetG(*in) + clear));
        out[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, TIFFGetB(*in) + clear));
    }
}

} // namespace tintara
