// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The large pictures the benchmarks read, written with libjpeg, libpng and libtiff.
#include "RgbCompression.h"

#include <QFile>
#include <QString>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A photo-like picture: smooth colour fields with fine grain; 8 or 16 bits.
template <typename Sample>
void PhotoRow(int y, int width, int height, Sample* row)
{
    constexpr int Max = sizeof(Sample) == 1 ? 255 : 65535;
    constexpr int Scale = sizeof(Sample) == 1 ? 1 : 257;
    std::uint32_t noise = 2166136261u * static_cast<std::uint32_t>(y + 1);
    for (int x = 0; x < width; ++x) {
        noise = noise * 1664525u + 1013904223u;
        const int grain = static_cast<int>(noise >> 28) - 8;
        const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
        const int r = (static_cast<int>(128 + 100 * std::sin(6 * u + 2 * v)) + grain) * Scale;
        const int g = (static_cast<int>(128 + 90 * std::sin(4 * v - 3 * u)) + grain) * Scale;
        const int b = (static_cast<int>(128 + 80 * std::cos(5 * u * v + 1)) + grain) * Scale;
        row[3 * x] = static_cast<Sample>(std::clamp(r, 0, Max));
        row[3 * x + 1] = static_cast<Sample>(std::clamp(g, 0, Max));
        row[3 * x + 2] = static_cast<Sample>(std::clamp(b, 0, Max));
    }
}

// An EXIF block holding only an orientation.
inline std::string ExifOrientation(int orientation)
{
    const char block[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                          0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0, 0, 0, 0, 0};
    return std::string(block, sizeof block);
}

enum class JpegScans { Baseline, Progressive };

inline void WriteJpeg(const QString& path, int width, int height, bool tagged,
                      JpegScans scans = JpegScans::Baseline)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    tintara::setUpRgbCompression(codec, width, height, 90);
    if (scans == JpegScans::Progressive)
        jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);
    if (tagged) {
        const std::string exif = ExifOrientation(6);
        jpeg_write_marker(&codec, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                          static_cast<unsigned>(exif.size()));
        std::ifstream in("/usr/share/color/icc/colord/AdobeRGB1998.icc", std::ios::binary);
        const std::string icc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        jpeg_write_icc_profile(&codec, reinterpret_cast<const JOCTET*>(icc.data()), static_cast<unsigned>(icc.size()));
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    JSAMPROW rows[1] = {row.data()};
    for (int y = 0; y < height; ++y) {
        PhotoRow(y, width, height, row.data());
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::fclose(file);
}

inline void WritePng(const QString& path, int width, int height, int depth)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_compression_level(png, 2); // quick to write; the file is only read back
    png_set_IHDR(png, info, width, height, depth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (depth == 16)
        png_set_swap(png);
    std::vector<std::uint16_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        if (depth == 16)
            PhotoRow(y, width, height, row.data());
        else
            PhotoRow(y, width, height, reinterpret_cast<std::uint8_t*>(row.data()));
        png_write_row(png, reinterpret_cast<png_bytep>(row.data()));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

inline void WriteTiff(const QString& path, int width, int height, bool tiled)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    const int band = tiled ? 256 : 16;
    if (tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 256);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 256);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, band);
    }
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * 3 * band);
    std::vector<unsigned char> tile(256 * 256 * 3);
    for (int y0 = 0; y0 < height; y0 += band) {
        const int count = std::min(band, height - y0);
        for (int r = 0; r < count; ++r)
            PhotoRow(y0 + r, width, height, rows.data() + static_cast<std::size_t>(r) * width * 3);
        if (!tiled) {
            TIFFWriteEncodedStrip(tiff, y0 / band, rows.data(), tmsize_t(count) * width * 3);
            continue;
        }
        for (int x0 = 0; x0 < width; x0 += 256) {
            std::fill(tile.begin(), tile.end(), 0);
            for (int r = 0; r < count; ++r)
                std::copy_n(rows.data() + (static_cast<std::size_t>(r) * width + x0) * 3,
                            std::min(256, width - x0) * 3, tile.data() + static_cast<std::size_t>(r) * 256 * 3);
            TIFFWriteTile(tiff, tile.data(), x0, y0, 0, 0);
        }
    }
    TIFFClose(tiff);
}
