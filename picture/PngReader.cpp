// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PngReader.h"

#include "OverWhite.h"
#include "PngDecoder.h"
#include "PictureLimits.h"

#include <QIODevice>

#include <csetjmp>
#include <vector>

#include <png.h>

namespace tintara {
namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
using Stop = PngStop;
using Decoder = PngDecoder;
using Layout = PngLayout;

// Sample must match layout.depth, since the row is reinterpreted as it stands. The row's contents
// are used up: compositing overwrites them.
template <typename Sample>
void addPixels(AreaShrinker& shrinker, const Layout& layout, png_bytep row, int y, int x0, int step, png_uint_32 count)
{
    auto* samples = reinterpret_cast<Sample*>(row);
    const bool alpha = layout.channels == 2 || layout.channels == 4;
    // Two channels become one and four become three, packed at the front of the row. That is the
    // channel count readPng builds the shrinker with.
    if (alpha)
        compositeOverWhite(samples, count, layout.channels - 1, layout.depth == 16 ? 65535u : 255u);
    if (step == 1)
        shrinker.addSpan(y, x0, static_cast<int>(count), samples);
    else
        shrinker.addSpaced(y, x0, step, static_cast<int>(count), samples);
}

// Keeps no object with a destructor, because a libpng error jumps out past this frame's code. The
// row buffer belongs to readPng for that reason, and stops are returned rather than thrown.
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
        // Small interlaced pictures have empty passes: one of 1 x 1 pixels has data in the first
        // pass only. libpng passes over these itself, so reading a row for one would take a row of
        // a later pass.
        if (rows == 0 || columns == 0)
            continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, row, nullptr);
            // Maps a pass row and its columns to the full picture. In pass 5, counted from 0, row
            // 3 is picture row 6, and its pixels lie at x = 1, 3, 5 and so on.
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
            // Each pass counts as the full height, though most have fewer rows, so progress may
            // jump ahead between passes but does not fall back. At height 100, row 10 of pass 2
            // reports 210 / 700 = 0.3.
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
    const Layout layout = readCheckedPngHeader(decoder, context);

    DecodedPicture picture;
    picture.storedSize = QSize(static_cast<int>(layout.width), static_cast<int>(layout.height));
    picture.orientation = layout.orientation;
    // Copied, because layout.icc points into memory libpng owns, which goes when the decoder is
    // destroyed on return.
    if (layout.icc)
        picture.iccProfile = QByteArray(reinterpret_cast<const char*>(layout.icc), qsizetype(layout.iccLength));
    const int colourChannels = layout.channels == 2 || layout.channels == 4 ? layout.channels - 1 : layout.channels;
    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    // Works in stored coordinates; the orientation travels on in the picture. The largest sample
    // value must fit the depth addPixels is chosen by.
    AreaShrinker shrinker(picture.storedSize, target, colourChannels, layout.depth == 16 ? 65535 : 255);
    // rowBytes counts the expanded samples, alpha included, at full width, so the narrower rows of
    // interlaced passes fit too.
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
