// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The pieces of a PNG file written by hand, for pictures libpng would not
// write: for the tests and the picture bench.
#include <zlib.h>

#include <cstdint>
#include <string>

namespace tintara::testing_support {

inline std::string be32(std::uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A chunk: its length, type, data and CRC.
inline std::string pngChunk(const char* type, const std::string& data)
{
    const std::string body = std::string(type, 4) + data;
    return be32(std::uint32_t(data.size())) + body +
           be32(std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// The bytes as one zlib stream, at the highest level.
inline std::string deflated(const std::string& bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    std::string out(length, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), 9);
    out.resize(length);
    return out;
}

} // namespace tintara::testing_support
