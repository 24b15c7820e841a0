// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegReader.h"

#include "Orientation.h"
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

constexpr std::size_t InputChunk = 64 * 1024;
// A progressive JPEG keeps all its coefficients while it is read: 6 bytes a
// pixel for colour. More than this is refused rather than allocated.
constexpr long MaxDecoderMemory = 512L << 20;
// Damaged progressive files can declare thousands of scans, each a pass over
// the whole picture.
constexpr int MaxScans = 500;

enum class Stop { None, Failed, Cancelled };

// libjpeg's callbacks reach the reader through the structs they are given;
// each struct begins with libjpeg's own part.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    Stop stop = Stop::None;
};

struct SourceManager {
    jpeg_source_mgr base;
    QIODevice* device;
    std::vector<JOCTET> buffer;
};

struct ProgressManager {
    jpeg_progress_mgr base;
    const ReadContext* context;
};

[[noreturn]] void stopDecoding(j_common_ptr codec, Stop stop)
{
    auto* errors = reinterpret_cast<ErrorManager*>(codec->err);
    errors->stop = stop;
    std::longjmp(errors->jump, 1);
}

void errorExit(j_common_ptr codec)
{
    stopDecoding(codec, Stop::Failed);
}

// Most warnings are about data that libjpeg can read past (stray bytes
// between markers, common in camera files). But picture data cut short by a
// marker is a damaged file, refused as one that ends early (an error of the
// source below); libjpeg would go on decoding nothing for every block the
// frame declares, however many, from a few bytes.
void emitMessage(j_common_ptr codec, int level)
{
    if (level < 0 && codec->err->msg_code == JWRN_HIT_MARKER)
        stopDecoding(codec, Stop::Failed);
}

void outputMessage(j_common_ptr) {}

void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr codec)
{
    auto* source = reinterpret_cast<SourceManager*>(codec->src);
    const qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer.data()),
                                            static_cast<qint64>(source->buffer.size()));
    if (got <= 0)
        stopDecoding(reinterpret_cast<j_common_ptr>(codec), Stop::Failed); // ends before the picture does
    source->base.next_input_byte = source->buffer.data();
    source->base.bytes_in_buffer = static_cast<std::size_t>(got);
    return TRUE;
}

void skipInputData(j_decompress_ptr codec, long count)
{
    auto* source = reinterpret_cast<SourceManager*>(codec->src);
    while (count > 0) {
        if (source->base.bytes_in_buffer == 0)
            fillInputBuffer(codec);
        const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(count), source->base.bytes_in_buffer);
        source->base.next_input_byte += step;
        source->base.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void termSource(j_decompress_ptr) {}

void progressMonitor(j_common_ptr codec)
{
    auto* progress = reinterpret_cast<ProgressManager*>(codec->progress);
    auto* decoder = reinterpret_cast<j_decompress_ptr>(codec);
    if (progress->context->cancelled())
        stopDecoding(codec, Stop::Cancelled);
    if (decoder->input_scan_number > MaxScans)
        stopDecoding(codec, Stop::Failed);
    const jpeg_progress_mgr& p = progress->base;
    if (p.pass_limit > 0 && p.total_passes > 0)
        progress->context->report((p.completed_passes + double(p.pass_counter) / double(p.pass_limit)) /
                                  p.total_passes);
}

// Owns the decoder; every libjpeg call that may fail runs inside one of the
// steps below, which return instead of unwinding.
struct Decoder {
    jpeg_decompress_struct codec{};
    ErrorManager errors;
    SourceManager source;
    ProgressManager progress;

    Decoder(QIODevice& device, const ReadContext& context)
    {
        codec.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = errorExit;
        errors.base.emit_message = emitMessage;
        errors.base.output_message = outputMessage;
        source.device = &device;
        source.buffer.resize(InputChunk);
        source.base.init_source = initSource;
        source.base.fill_input_buffer = fillInputBuffer;
        source.base.skip_input_data = skipInputData;
        source.base.resync_to_restart = jpeg_resync_to_restart;
        source.base.term_source = termSource;
        source.base.next_input_byte = nullptr;
        source.base.bytes_in_buffer = 0;
        progress.base.progress_monitor = progressMonitor;
        progress.context = &context;
    }
    ~Decoder() { jpeg_destroy_decompress(&codec); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// The steps keep no objects that need destroying: a jump out of them leaves nothing behind.
// Creating allocates, so it may fail too (destroying what was half created is safe).
Stop create(Decoder& decoder)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    jpeg_create_decompress(&codec);
    codec.mem->max_memory_to_use = MaxDecoderMemory;
    codec.src = &decoder.source.base;
    codec.progress = &decoder.progress.base;
    return Stop::None;
}

Stop readHeader(Decoder& decoder, JOCTET** icc, unsigned int* iccLength)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_save_markers(&decoder.codec, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&decoder.codec, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&decoder.codec, TRUE);
    if (!jpeg_read_icc_profile(&decoder.codec, icc, iccLength))
        *icc = nullptr;
    return Stop::None;
}

// The smallest DCT scale (n/8) whose output still covers the target.
Stop chooseScale(Decoder& decoder, QSize target)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    codec.scale_denom = 8;
    for (codec.scale_num = 1; codec.scale_num < 8; ++codec.scale_num) {
        jpeg_calc_output_dimensions(&codec);
        if (int(codec.output_width) >= target.width() && int(codec.output_height) >= target.height())
            break;
    }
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
    JSAMPARRAY rows = (*codec.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&codec), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(stride), codec.rec_outbuf_height);
    while (codec.output_scanline < codec.output_height) {
        const int first = static_cast<int>(codec.output_scanline);
        const int count = static_cast<int>(jpeg_read_scanlines(&codec, rows, codec.rec_outbuf_height));
        for (int i = 0; i < count; ++i)
            shrinker.addRow(first + i, rows[i]);
        if (context.cancelled())
            return Stop::Cancelled;
    }
    jpeg_finish_decompress(&codec);
    return Stop::None;
}

void check(Stop stop, const ReadContext& context)
{
    if (stop == Stop::Cancelled)
        throw PictureCancelled();
    if (stop == Stop::Failed)
        context.fail();
}

// The EXIF orientation, from the first APP1 marker that carries EXIF.
int orientationOf(const jpeg_decompress_struct& codec)
{
    static const QByteArray exifId("Exif\0\0", 6);
    for (jpeg_saved_marker_ptr marker = codec.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 6)
            continue;
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(marker->data),
                                                        static_cast<qsizetype>(marker->data_length));
        if (data.startsWith(exifId))
            return exifOrientation(data.mid(6));
    }
    return 1;
}

} // namespace

bool isJpeg(const QByteArray& head)
{
    return head.startsWith("\xFF\xD8\xFF");
}

DecodedPicture readJpeg(QIODevice& device, const ReadContext& context)
{
    Decoder decoder(device, context);
    JOCTET* icc = nullptr;
    unsigned int iccLength = 0;
    check(create(decoder), context);
    check(readHeader(decoder, &icc, &iccLength), context);
    DecodedPicture picture;
    if (icc) {
        picture.iccProfile = QByteArray(reinterpret_cast<const char*>(icc), static_cast<qsizetype>(iccLength));
        std::free(icc);
    }
    jpeg_decompress_struct& codec = decoder.codec;
    picture.storedSize = QSize(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
    checkDeclaredSize(codec.image_width, codec.image_height, context);
    picture.orientation = orientationOf(codec);

    switch (codec.jpeg_color_space) {
    case JCS_GRAYSCALE: codec.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK:
        codec.out_color_space = JCS_CMYK;
        // Adobe's writers, nearly the only ones of CMYK JPEGs, store ink inverted.
        picture.inks = codec.saw_Adobe_marker ? InkStorage::Inverted : InkStorage::Plain;
        break;
    default: codec.out_color_space = JCS_RGB; break;
    }
    const QSize target = decodeTarget(picture.storedSize, picture.orientation, context.view());
    check(chooseScale(decoder, target), context);
    const QSize decoded(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    AreaShrinker shrinker(decoded, target.boundedTo(decoded), codec.output_components, 255);
    check(decodeRows(decoder, shrinker, context), context);
    picture.pixels = shrinker.result();
    return picture;
}

} // namespace tintara
