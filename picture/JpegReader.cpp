// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegReader.h"

#include "JpegDecoder.h"
#include "PictureLimits.h"

#include <QIODevice>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace tintara {
namespace {

using Stop = JpegStop;
using Decoder = JpegDecoder;

// The smallest DCT scale (n/8) whose output still covers the target.
Stop chooseScale(Decoder& decoder, QSize target)
{
    // Set anew in every step, since a jump into a function that has already returned is undefined;
    // an error in the calls below returns here a second time.
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    codec.scale_denom = 8;
    // For a 4000 x 3000 picture and a target of 1000 x 700, 1/8 gives 500 x 375, too small, and
    // 2/8 gives 1000 x 750, so the loop stops at 2. If nothing below 8 covers the target, it ends
    // at 8/8, full size.
    for (codec.scale_num = 1; codec.scale_num < 8; ++codec.scale_num) {
        jpeg_calc_output_dimensions(&codec);
        if (int(codec.output_width) >= target.width() && int(codec.output_height) >= target.height())
            break;
    }
    // Needed when the loop ran out: the output size was last worked out for 7/8, not 8/8.
    jpeg_calc_output_dimensions(&codec);
    return Stop::None;
}

Stop decodeRows(Decoder& decoder, AreaShrinker& shrinker, const ReadContext& context)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    jpeg_start_decompress(&codec);
    const int stride = static_cast<int>(codec.output_width) * codec.output_components;
    // Taken from libjpeg's image pool, so the rows are freed with the decoder even when an error
    // jumps out.
    JSAMPARRAY rows = (*codec.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&codec), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(stride), codec.rec_outbuf_height);
    while (codec.output_scanline < codec.output_height) {
        const int first = static_cast<int>(codec.output_scanline);
        // May return fewer rows than asked for, so only `count` of them are passed on.
        const int count = static_cast<int>(jpeg_read_scanlines(&codec, rows, codec.rec_outbuf_height));
        for (int i = 0; i < count; ++i)
            shrinker.addRow(first + i, rows[i]);
        if (context.cancelled())
            return Stop::Cancelled;
    }
    jpeg_finish_decompress(&codec);
    return Stop::None;
}

} // namespace

bool isJpeg(const QByteArray& head)
{
    return head.startsWith("\xFF\xD8\xFF");
}

DecodedPicture readJpeg(QIODevice& device, const ReadContext& context)
{
    Decoder decoder(device, context);
    JpegHeader header;
    checkJpegStep(readJpegHeader(decoder, &header), context);
    DecodedPicture picture;
    picture.iccProfile = header.iccProfile;
    picture.orientation = header.orientation;
    picture.inks = header.inks;
    jpeg_decompress_struct& codec = decoder.codec;
    picture.storedSize = QSize(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
    checkDeclaredSize(codec.image_width, codec.image_height, context);

    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    checkJpegStep(chooseScale(decoder, target), context);
    const QSize decoded(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    // Lives here rather than in decodeRows, so that a jump there skips no destructor. The result
    // is never asked to be larger than the decoded rows.
    AreaShrinker shrinker(decoded, target.boundedTo(decoded), codec.output_components, 255);
    checkJpegStep(decodeRows(decoder, shrinker, context), context);
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
