// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "PngChunks.h"

#include <QString>

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tintara::testing_support {

// Writes a PNG whose rows are all the same, row by row, so that huge ones need
// no huge memory. row holds one row's bytes after its filter byte (which is 0);
// depth and colourType go into the header as they are.
inline void writeStreamedPng(const QString& path, std::uint32_t width, std::uint32_t height, int depth, int colourType,
                             const std::string& row, int level = 1)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    const auto chunk = [&](const char* type, const std::string& data) { out << pngChunk(type, data); };
    out << "\x89PNG\r\n\x1a\n";
    chunk("IHDR", be32(width) + be32(height) + std::string{char(depth), char(colourType), 0, 0, 0});
    std::string filtered = '\0' + row;
    z_stream z{};
    deflateInit(&z, level);
    std::string compressed;
    std::vector<Bytef> buffer(1 << 16);
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(last ? nullptr : filtered.data());
        z.avail_in = last ? 0 : uInt(filtered.size());
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", compressed);
    chunk("IEND", "");
}

} // namespace tintara::testing_support
