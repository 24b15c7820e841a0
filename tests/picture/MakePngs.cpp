// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Writes the PNG fixtures of the picture tests with libpng: one picture in
// every colour type and depth PNG has, with and without a transparent colour
// (tRNS), interlaced and not, and one with an embedded ICC profile. Each is
// made of four quadrants of flat colour (so that their middles are exact
// whatever the shrinking does), or, for the "checks" pictures, of one-pixel
// checks whose average only an area average gets right. The fixtures are
// 720 x 540, larger than the view so that they are shrunk while read; the
// fuzzing seeds are tiny.
// Usage: make-pngs OUTPUT-FOLDER WIDTH HEIGHT [ICC-PROFILE]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int Width = 720, Height = 540;

struct Variant {
    const char* name;
    int colourType;
    int depth;
    bool transparentColour; // a tRNS chunk: palette alphas, or the first quadrant's colour as the key
    bool interlaced;
    bool checks;
};

constexpr Variant Variants[] = {
    {"png-palette-1", PNG_COLOR_TYPE_PALETTE, 1, false, false, false},
    {"png-palette-2", PNG_COLOR_TYPE_PALETTE, 2, false, false, false},
    {"png-palette-4", PNG_COLOR_TYPE_PALETTE, 4, false, false, false},
    {"png-palette-8-trns", PNG_COLOR_TYPE_PALETTE, 8, true, false, false},
    {"png-palette-1-interlaced", PNG_COLOR_TYPE_PALETTE, 1, false, true, false},
    {"png-grey-1", PNG_COLOR_TYPE_GRAY, 1, false, false, false},
    {"png-grey-2", PNG_COLOR_TYPE_GRAY, 2, false, false, false},
    {"png-grey-4", PNG_COLOR_TYPE_GRAY, 4, false, false, false},
    {"png-grey-8", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
    {"png-grey-16", PNG_COLOR_TYPE_GRAY, 16, false, false, false},
    {"png-grey-8-trns", PNG_COLOR_TYPE_GRAY, 8, true, false, false},
    {"png-grey-16-trns", PNG_COLOR_TYPE_GRAY, 16, true, false, false},
    {"png-grey-4-interlaced", PNG_COLOR_TYPE_GRAY, 4, false, true, false},
    {"png-grey-alpha-8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
    {"png-grey-alpha-16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false, false},
    {"png-rgb-8", PNG_COLOR_TYPE_RGB, 8, false, false, false},
    {"png-rgb-16", PNG_COLOR_TYPE_RGB, 16, false, false, false},
    {"png-rgb-8-trns", PNG_COLOR_TYPE_RGB, 8, true, false, false},
    {"png-rgb-16-trns", PNG_COLOR_TYPE_RGB, 16, true, false, false},
    {"png-rgb-8-interlaced", PNG_COLOR_TYPE_RGB, 8, false, true, false},
    {"png-rgb-16-trns-interlaced", PNG_COLOR_TYPE_RGB, 16, true, true, false},
    {"png-rgba-8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, false},
    {"png-rgba-16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, false},
    {"png-rgba-16-interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, true, false},
    {"png-palette-1-checks", PNG_COLOR_TYPE_PALETTE, 1, false, false, true},
    {"png-rgb-8-checks", PNG_COLOR_TYPE_RGB, 8, false, false, true},
    {"png-rgb-16-checks-interlaced", PNG_COLOR_TYPE_RGB, 16, false, true, true},
};

// Four colours (RGB, 16 bits) and alphas, one a quadrant: top left, top right,
// bottom left, bottom right. The 16-bit values are no multiples of 257, so
// that reducing them to 8 bits is seen.
constexpr unsigned Colours[4][3] = {
    {0xE123, 0x3C45, 0x2A67}, {0x1F89, 0x8EAB, 0xD2CD}, {0xF4EF, 0xD101, 0x3223}, {0x4B45, 0x2D67, 0x6E89}};
constexpr unsigned Greys[4] = {0x0000, 0xFFFF, 0x5A5A, 0xA3C1};
constexpr unsigned Alphas[4] = {0xFFFF, 0x8000, 0x0000, 0x4000};

int Quadrant(const Variant& v, int x, int y)
{
    if (v.checks)
        return (x + y) & 1 ? 1 : 0;
    return (x >= Width / 2 ? 1 : 0) + (y >= Height / 2 ? 2 : 0);
}

// A 16-bit sample brought to the variant's depth.
unsigned AtDepth(unsigned value, int depth)
{
    return depth == 16 ? value : (value * ((1u << depth) - 1) + 32767) / 65535;
}

int Channels(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    }
    return 1; // palette: one index
}

// The samples of one pixel at the variant's depth.
std::vector<unsigned> Samples(const Variant& v, int quadrant)
{
    const int depth = v.depth;
    switch (v.colourType) {
    case PNG_COLOR_TYPE_PALETTE: return {unsigned(quadrant) % (1u << depth)};
    case PNG_COLOR_TYPE_GRAY:
        // One bit has only black and white.
        return {depth == 1 ? (quadrant == 1 || quadrant == 2 ? 1u : 0u) : AtDepth(Greys[quadrant], depth)};
    case PNG_COLOR_TYPE_GRAY_ALPHA: return {AtDepth(Greys[quadrant], depth), AtDepth(Alphas[quadrant], depth)};
    case PNG_COLOR_TYPE_RGB:
        return {AtDepth(Colours[quadrant][0], depth), AtDepth(Colours[quadrant][1], depth),
                AtDepth(Colours[quadrant][2], depth)};
    }
    return {AtDepth(Colours[quadrant][0], depth), AtDepth(Colours[quadrant][1], depth),
            AtDepth(Colours[quadrant][2], depth), AtDepth(Alphas[quadrant], depth)};
}

void PackRow(const Variant& v, int y, std::vector<png_byte>& row)
{
    const int channels = Channels(v.colourType);
    std::fill(row.begin(), row.end(), 0);
    std::size_t bit = 0;
    for (int x = 0; x < Width; ++x) {
        for (unsigned sample : Samples(v, Quadrant(v, x, y))) {
            if (v.depth == 16) {
                row[bit / 8] = png_byte(sample >> 8);
                row[bit / 8 + 1] = png_byte(sample);
            } else {
                row[bit / 8] |= png_byte(sample << (8 - v.depth - bit % 8));
            }
            bit += static_cast<std::size_t>(v.depth);
        }
        (void)channels;
    }
}

bool Write(const std::string& folder, const Variant& v, const std::string& iccName, const std::string& icc)
{
    const std::string path = folder + "/" + v.name + (iccName.empty() ? "" : "-" + iccName) + ".png";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, Width, Height, v.depth, v.colourType,
                 v.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (v.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[4];
        png_byte alphas[4];
        for (int q = 0; q < 4; ++q) {
            palette[q] = {png_byte(Colours[q][0] >> 8), png_byte(Colours[q][1] >> 8), png_byte(Colours[q][2] >> 8)};
            alphas[q] = png_byte(Alphas[q] >> 8);
        }
        png_set_PLTE(png, info, palette, std::min(4, 1 << v.depth));
        if (v.transparentColour)
            png_set_tRNS(png, info, alphas, 4, nullptr);
    } else if (v.transparentColour) {
        const std::vector<unsigned> key = Samples(v, 0);
        png_color_16 colour{};
        if (v.colourType == PNG_COLOR_TYPE_GRAY)
            colour.gray = png_uint_16(key[0]);
        else
            colour.red = png_uint_16(key[0]), colour.green = png_uint_16(key[1]), colour.blue = png_uint_16(key[2]);
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (!icc.empty())
        png_set_iCCP(png, info, iccName.c_str(), PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(icc.data()), png_uint_32(icc.size()));
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < Height; ++y) {
            PackRow(v, y, row);
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-pngs OUTPUT-FOLDER WIDTH HEIGHT [ICC-PROFILE]\n");
        return 2;
    }
    const std::string folder = argv[1];
    Width = std::atoi(argv[2]);
    Height = std::atoi(argv[3]);
    for (const Variant& v : Variants)
        if (!Write(folder, v, "", ""))
            return 1;
    if (argc > 4) {
        // The RGB picture again, tagged with the profile (named after its file).
        std::ifstream in(argv[4], std::ios::binary);
        const std::string icc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string name = argv[4];
        name = name.substr(name.find_last_of('/') + 1);
        name = name.substr(0, name.find('.'));
        if (icc.empty() || !Write(folder, Variants[15], name, icc))
            return 1;
    }
    return 0;
}
