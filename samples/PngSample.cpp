// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PngSample.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace tintara {
namespace {

// libpng reports an error by jumping back to the encoder; the message is kept
// here, without anything that has a destructor, and becomes an exception
// there (an exception must not unwind through libpng's C frames).
struct PngOutput {
    std::vector<unsigned char>* bytes;
    char message[200];
};

void errorExit(png_structp png, png_const_charp message)
{
    auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    std::strncpy(output->message, message ? message : "", sizeof output->message - 1);
    output->message[sizeof output->message - 1] = '\0';
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    bool appended = false;
    try {
        output->bytes->insert(output->bytes->end(), data, data + size);
        appended = true;
    } catch (const std::bad_alloc&) {
    }
    if (!appended) // jumps away: nothing with a destructor is alive here
        png_error(png, "Out of memory");
}

void flushNothing(png_structp) {}

// The encoding itself, free of C++ objects with destructors so that a jump out
// of libpng skips nothing. False when libpng failed; its message is in output.
bool encode(Rgb colour, int width, int height, unsigned char* row, PngOutput* output)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, output, errorExit, ignoreWarning);
    if (!png) {
        std::strcpy(output->message, "Out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::strcpy(output->message, "Out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, output, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int x = 0; x < width; ++x) {
        row[3 * x] = colour.red;
        row[3 * x + 1] = colour.green;
        row[3 * x + 2] = colour.blue;
    }
    for (int y = 0; y < height; ++y)
        png_write_row(png, row);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<unsigned char> encodePngColourSample(Rgb colour, int width, int height)
{
    std::vector<unsigned char> row(static_cast<std::size_t>(width > 0 ? width : 1) * 3);
    std::vector<unsigned char> bytes;
    PngOutput output{&bytes, {}};
    if (!encode(colour, width, height, row.data(), &output))
        throw PngError(std::string("PNG error: ") + output.message);
    return bytes;
}

} // namespace tintara
