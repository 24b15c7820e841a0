// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PngDecoder.h"

#include "Orientation.h"
#include "PictureLimits.h"

#include <QIODevice>

namespace tintara {
namespace {

// libpng allocates a chunk other than the picture data at the length it
// declares before reading it, so a few hundred damaged bytes could claim
// gigabytes; a longer chunk than this is refused as damage. (The picture
// data is read piecewise, within what the declared size can need.)
constexpr png_alloc_size_t MaxChunkBytes = 16u << 20;
// Ancillary chunks libpng keeps (an ICC profile, EXIF, ...) are few in a
// sound file; past this many the rest are dropped.
constexpr png_uint_32 MaxKeptChunks = 64;
// No text is shown, and libpng would inflate and keep every text chunk inside
// png_read_info, where no stop is seen: a few kilobytes each can inflate to
// megabytes. They are skipped unread.
const png_byte TextChunks[] = {'t', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0', 'i', 'T', 'X', 't', '\0'};

void readData(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "the file ends early");
}

void ignoreWarning(png_structp, png_const_charp) {}

void failed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

} // namespace

PngDecoder::PngDecoder(QIODevice& device)
{
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, ignoreWarning);
    if (png)
        info = png_create_info_struct(png);
    if (info) {
        png_set_read_fn(png, &device, readData);
        png_set_user_limits(png, MaxDeclaredSide, MaxDeclaredSide);
        png_set_chunk_malloc_max(png, MaxChunkBytes);
        png_set_chunk_cache_max(png, MaxKeptChunks);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, TextChunks, 3);
    }
}

PngDecoder::~PngDecoder()
{
    png_destroy_read_struct(&png, &info, nullptr);
}

PngStop readPngHeader(PngDecoder& decoder, PngLayout* layout)
{
    png_structp png = decoder.png;
    png_infop info = decoder.info;
    if (setjmp(png_jmpbuf(png)))
        return PngStop::Failed;
    png_read_info(png, info);
    int depth = 0, colourType = 0;
    png_get_IHDR(png, info, &layout->width, &layout->height, &depth, &colourType, &layout->interlace, nullptr,
                 nullptr);
    png_charp name = nullptr;
    int compression = 0;
    if (png_get_valid(png, info, PNG_INFO_iCCP))
        png_get_iCCP(png, info, &name, &compression, &layout->icc, &layout->iccLength);
    png_uint_32 exifLength = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &exifLength, &exif) && exif)
        layout->orientation = exifOrientation(QByteArray::fromRawData(reinterpret_cast<const char*>(exif),
                                                                      static_cast<qsizetype>(exifLength)));
    png_set_expand(png); // palette to RGB, low depths to 8 bits, tRNS to alpha
    if (depth == 16 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        png_set_swap(png);
    png_read_update_info(png, info);
    layout->channels = png_get_channels(png, info);
    layout->depth = png_get_bit_depth(png, info);
    layout->rowBytes = png_get_rowbytes(png, info);
    return PngStop::None;
}

PngLayout readCheckedPngHeader(PngDecoder& decoder, const ReadContext& context)
{
    if (!decoder.info)
        context.fail();
    PngLayout layout;
    if (readPngHeader(decoder, &layout) != PngStop::None)
        context.fail();
    checkDeclaredSize(layout.width, layout.height, context);
    if (layout.depth != 8 && layout.depth != 16)
        context.fail();
    return layout;
}

} // namespace tintara
