// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// TIFFs of one grey level written by libtiff, small files that cost far more
// to read than their size: for the hostile-picture tests and the picture bench.
#include <QFile>
#include <QString>

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace tintara::testing_support {

struct UniformTiff {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t compression = COMPRESSION_ADOBE_DEFLATE;
    std::uint32_t rowsPerStrip = 0; // 0: all rows in one strip
    bool tiled = false;             // in tiles 16 wide and 1024 high instead of strips
    int zipQuality = 0;             // deflate's level; 0 keeps libtiff's
};

// Writes grey 90 (white for CCITT G4, which is bilevel); false when the file
// cannot be created.
inline bool writeUniformTiff(const QString& path, const UniformTiff& picture)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    const bool bilevel = picture.compression == COMPRESSION_CCITTFAX4;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bilevel ? 1 : 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, bilevel ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, picture.compression);
    if (picture.zipQuality > 0 && picture.compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFSetField(tiff, TIFFTAG_ZIPQUALITY, picture.zipQuality);
    const unsigned char level = bilevel ? 0 : 90;
    if (picture.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 1024);
        std::vector<unsigned char> tile(16 * 1024, level);
        for (std::uint32_t y = 0; y < picture.height; y += 1024)
            for (std::uint32_t x = 0; x < picture.width; x += 16)
                TIFFWriteTile(tiff, tile.data(), x, y, 0, 0);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, picture.rowsPerStrip > 0 ? picture.rowsPerStrip : picture.height);
        std::vector<unsigned char> row(bilevel ? (picture.width + 7) / 8 : picture.width, level);
        for (std::uint32_t y = 0; y < picture.height; ++y)
            TIFFWriteScanline(tiff, row.data(), y, 0);
    }
    TIFFClose(tiff);
    return true;
}

} // namespace tintara::testing_support
