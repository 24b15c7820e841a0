/*
 * Takes a JPEG apart with libjpeg so that its header facts, quantisation tables and pixels can be
 * compared with expected values. DecodeJpeg works on bytes in memory, which ReadFileBytes can
 * supply from a file. QualityTables runs only the compressor's setup, and gives its tables in the
 * same slot order and layout as DecodeJpeg's.
 */
#include "JpegDecode.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tintara::testing_support {

TDecodedJpeg DecodeJpeg(const std::vector<unsigned char>& bytes)
{
    TDecodedJpeg out;
    // Comparing i + 1 with the size, not i with size - 1, keeps an empty vector from wrapping
    // round.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0)
            out.Baseline = true;

    jpeg_decompress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&codec, TRUE);
    out.Width = static_cast<int>(codec.image_width);
    out.Height = static_cast<int>(codec.image_height);
    out.Components = codec.num_components;
    out.Progressive = codec.progressive_mode;
    out.Jfif = codec.saw_JFIF_marker;
    out.JfifMajor = codec.JFIF_major_version;
    out.JfifMinor = codec.JFIF_minor_version;
    out.DensityUnit = codec.density_unit;
    out.XDensity = codec.X_density;
    out.YDensity = codec.Y_density;
    out.Adobe = codec.saw_Adobe_marker;
    for (int c = 0; c < codec.num_components; ++c)
        out.Sampling.emplace_back(codec.comp_info[c].h_samp_factor, codec.comp_info[c].v_samp_factor);
    // Undefined slots are null. The values are copied because destroying the codec frees its
    // tables.
    for (JQUANT_TBL* table : codec.quant_tbl_ptrs)
        if (table)
            out.QuantTables.emplace_back(table->quantval, table->quantval + DCTSIZE2);

    // Must follow jpeg_read_header, which sets a default here, and precede the start. Grey files
    // also give three bytes a pixel.
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);
    out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height * 3);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = out.Pixels.data() + static_cast<std::size_t>(codec.output_scanline) * out.Width * 3;
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    jpeg_destroy_decompress(&codec);
    return out;
}

std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened throws, while an empty one gives an empty vector.
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::vector<unsigned>> QualityTables(int quality)
{
    jpeg_compress_struct codec;
    jpeg_error_mgr errors;
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    // jpeg_set_defaults needs the input colour space set first.
    codec.in_color_space = JCS_RGB;
    codec.input_components = 3;
    jpeg_set_defaults(&codec);
    // TRUE caps each table entry at 255, the baseline limit.
    jpeg_set_quality(&codec, quality, TRUE);
    std::vector<std::vector<unsigned>> tables;
    for (JQUANT_TBL* table : codec.quant_tbl_ptrs)
        if (table)
            tables.emplace_back(table->quantval, table->quantval + DCTSIZE2);
    jpeg_destroy_compress(&codec);
    return tables;
}

} // namespace tintara::testing_support
