// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PngReader.h"

#include "Orientation.h"
#include "OverWhite.h"
#include "PictureLimits.h"

#include <QIODevice>

#include <csetjmp>
#include <vector>

#include <png.h>

namespace tintara {
namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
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

enum class Stop { None, Failed, Cancelled };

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

struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit Decoder(QIODevice& device)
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
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// What the header tells, after the transformations that bring every PNG to
// grey, grey and alpha, RGB or RGB and alpha of 8 or 16 bits.
struct Layout {
    png_uint_32 width = 0, height = 0;
    int interlace = PNG_INTERLACE_NONE;
    int channels = 0;
    int depth = 0;
    png_size_t rowBytes = 0;
    png_bytep icc = nullptr;
    png_uint_32 iccLength = 0;
    int orientation = 1;
};

// The steps keep no objects that need destroying: a jump out of them leaves nothing behind.
Stop readHeader(Decoder& decoder, Layout* layout)
{
    png_structp png = decoder.png;
    png_infop info = decoder.info;
    if (setjmp(png_jmpbuf(png)))
        return Stop::Failed;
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
    // Interlacing is left to the reader: each pass comes as its own small picture.
    png_read_update_info(png, info);
    layout->channels = png_get_channels(png, info);
    layout->depth = png_get_bit_depth(png, info);
    layout->rowBytes = png_get_rowbytes(png, info);
    return Stop::None;
}

template <typename Sample>
void addPixels(AreaShrinker& shrinker, const Layout& layout, png_bytep row, int y, int x0, int step, png_uint_32 count)
{
    auto* samples = reinterpret_cast<Sample*>(row);
    const bool alpha = layout.channels == 2 || layout.channels == 4;
    if (alpha)
        compositeOverWhite(samples, count, layout.channels - 1, layout.depth == 16 ? 65535u : 255u);
    if (step == 1)
        shrinker.addSpan(y, x0, static_cast<int>(count), samples);
    else
        shrinker.addSpaced(y, x0, step, static_cast<int>(count), samples);
}

Stop decodeRows(Decoder& decoder, const Layout& layout, png_bytep row, AreaShrinker& shrinker,
                const ReadContext& context)
{
    png_structp png = decoder.png;
    if (setjmp(png_jmpbuf(png)))
        return Stop::Failed;
    const bool interlaced = layout.interlace != PNG_INTERLACE_NONE;
    const int passes = interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
    const double total = double(layout.height) * passes;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(layout.height, pass) : layout.height;
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(layout.width, pass) : layout.width;
        if (rows == 0 || columns == 0)
            continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, row, nullptr);
            const int y = interlaced ? static_cast<int>(PNG_ROW_FROM_PASS_ROW(r, pass)) : static_cast<int>(r);
            const int x0 = interlaced ? PNG_PASS_START_COL(pass) : 0;
            const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
            if (layout.depth == 16)
                addPixels<png_uint_16>(shrinker, layout, row, y, x0, step, columns);
            else
                addPixels<png_byte>(shrinker, layout, row, y, x0, step, columns);
            // Every row: a row of a very wide picture is already a lot of work.
            if (context.cancelled())
                return Stop::Cancelled;
            context.report((double(pass) * layout.height + r) / total);
        }
    }
    // The rest of the file is read too: a file damaged after its picture is refused as any other.
    png_read_end(png, nullptr);
    return Stop::None;
}

} // namespace

bool isPng(const QByteArray& head)
{
    return head.startsWith(Signature);
}

DecodedPicture readPng(QIODevice& device, const ReadContext& context)
{
    Decoder decoder(device);
    if (!decoder.info)
        context.fail();
    Layout layout;
    if (readHeader(decoder, &layout) != Stop::None)
        context.fail();
    checkDeclaredSize(layout.width, layout.height, context);
    if (layout.depth != 8 && layout.depth != 16)
        context.fail();

    DecodedPicture picture;
    picture.storedSize = QSize(static_cast<int>(layout.width), static_cast<int>(layout.height));
    picture.orientation = layout.orientation;
    if (layout.icc)
        picture.iccProfile = QByteArray(reinterpret_cast<const char*>(layout.icc), qsizetype(layout.iccLength));
    const int colourChannels = layout.channels == 2 || layout.channels == 4 ? layout.channels - 1 : layout.channels;
    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    AreaShrinker shrinker(picture.storedSize, target, colourChannels, layout.depth == 16 ? 65535 : 255);
    std::vector<png_byte> row(layout.rowBytes);
    const Stop stop = decodeRows(decoder, layout, row.data(), shrinker, context);
    if (stop == Stop::Cancelled)
        throw PictureCancelled();
    if (stop == Stop::Failed)
        context.fail();
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
