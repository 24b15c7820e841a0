// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The benchmarks' reference for reading PNG: libpng alone.
#include "Timing.h"

#include <QFile>
#include <QString>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

// The seconds libpng alone takes to decode the first `rows` rows of the file
// (all of them by default) into one row buffer, with no transformation.
inline double BareLibpngRows(const QString& path, png_uint_32 rows = std::numeric_limits<png_uint_32>::max())
{
    return Seconds([&] {
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_read_info(png, info);
        std::vector<png_byte> row(png_get_rowbytes(png, info));
        const png_uint_32 count = std::min(rows, png_get_image_height(png, info));
        for (png_uint_32 y = 0; y < count; ++y)
            png_read_row(png, row.data(), nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
    });
}
