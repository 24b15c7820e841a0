// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegDecode.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tintara::testing_support {

// Reads JPEG bytes back through libjpeg for the tests, so that they can compare header fields,
// quantisation tables and RGB pixels with what an encoder was asked for. The header is copied
// before decompression starts, and the pixels follow row by row. The other two functions supply
// expectations: the bytes of a file, and the tables that libjpeg derives from a quality setting.
DecodedJpeg decodeJpeg(const std::vector<unsigned char>& bytes)
{
    DecodedJpeg out;
    // Writing the bound as i + 1 keeps empty input from wrapping size() - 1 round to a huge count.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0)
            out.baseline = true;

    jpeg_decompress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&codec, TRUE);
    out.width = static_cast<int>(codec.image_width);
    out.height = static_cast<int>(codec.image_height);
    out.components = codec.num_components;
    out.progressive = codec.progressive_mode;
    out.jfif = codec.saw_JFIF_marker;
    out.jfifMajor = codec.JFIF_major_version;
    out.jfifMinor = codec.JFIF_minor_version;
    out.densityUnit = codec.density_unit;
    out.xDensity = codec.X_density;
    out.yDensity = codec.Y_density;
    out.adobe = codec.saw_Adobe_marker;
    for (int c = 0; c < codec.num_components; ++c)
        out.sampling.emplace_back(codec.comp_info[c].h_samp_factor, codec.comp_info[c].v_samp_factor);
    for (JQUANT_TBL* table : codec.quant_tbl_ptrs)
        if (table)
            out.quantTables.emplace_back(table->quantval, table->quantval + DCTSIZE2);

    // Has to come after the header is read, which sets a default, and before decompression starts,
    // which fixes the output format.
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    while (codec.output_scanline < codec.output_height) {
        // Rows are packed without padding: in a picture 702 wide, row 2 starts at byte 2 * 702 * 3
        // = 4212.
        JSAMPROW row = out.pixels.data() + static_cast<std::size_t>(codec.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    jpeg_destroy_decompress(&codec);
    return out;
}

std::vector<unsigned char> readFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::vector<unsigned>> qualityTables(int quality)
{
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    codec.in_color_space = JCS_RGB;
    codec.input_components = 3;
    jpeg_set_defaults(&codec);
    // TRUE limits the table entries to 255, as baseline JPEG requires.
    jpeg_set_quality(&codec, quality, TRUE);
    std::vector<std::vector<unsigned>> tables;
    for (JQUANT_TBL* table : codec.quant_tbl_ptrs)
        if (table)
            tables.emplace_back(table->quantval, table->quantval + DCTSIZE2);
    jpeg_destroy_compress(&codec);
    return tables;
}

} // namespace tintara::testing_support
