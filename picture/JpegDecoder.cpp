// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegDecoder.h"

#include "Orientation.h"

#include <QIODevice>

#include <algorithm>
#include <cstdlib>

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

[[noreturn]] void stopDecoding(j_common_ptr codec, JpegStop stop)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(codec->err);
    errors->stop = stop;
    std::longjmp(errors->jump, 1);
}

void errorExit(j_common_ptr codec)
{
    stopDecoding(codec, JpegStop::Failed);
}

// Most warnings are about data that libjpeg can read past (stray bytes
// between markers, common in camera files). But picture data cut short by a
// marker is a damaged file, refused as one that ends early (an error of the
// source below); libjpeg would go on decoding nothing for every block the
// frame declares, however many, from a few bytes.
void emitMessage(j_common_ptr codec, int level)
{
    if (level < 0 && codec->err->msg_code == JWRN_HIT_MARKER)
        stopDecoding(codec, JpegStop::Failed);
}

void outputMessage(j_common_ptr) {}

void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr codec)
{
    auto* source = reinterpret_cast<JpegSourceManager*>(codec->src);
    const qint64 got = source->device->read(reinterpret_cast<char*>(source->buffer.data()),
                                            static_cast<qint64>(source->buffer.size()));
    if (got <= 0)
        stopDecoding(reinterpret_cast<j_common_ptr>(codec), JpegStop::Failed); // ends before the picture does
    source->base.next_input_byte = source->buffer.data();
    source->base.bytes_in_buffer = static_cast<std::size_t>(got);
    return TRUE;
}

void skipInputData(j_decompress_ptr codec, long count)
{
    auto* source = reinterpret_cast<JpegSourceManager*>(codec->src);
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
    auto* progress = reinterpret_cast<JpegProgressManager*>(codec->progress);
    auto* decoder = reinterpret_cast<j_decompress_ptr>(codec);
    if (progress->context->cancelled())
        stopDecoding(codec, JpegStop::Cancelled);
    if (decoder->input_scan_number > MaxScans)
        stopDecoding(codec, JpegStop::Failed);
    const jpeg_progress_mgr& p = progress->base;
    if (p.pass_limit > 0 && p.total_passes > 0)
        progress->context->report((p.completed_passes + double(p.pass_counter) / double(p.pass_limit)) /
                                  p.total_passes);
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

// Creating allocates, so it may fail too (destroying what was half created,
// or never created, is safe).
JpegStop create(JpegDecoder& decoder)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    jpeg_create_decompress(&codec);
    codec.mem->max_memory_to_use = MaxDecoderMemory;
    codec.src = &decoder.source.base;
    codec.progress = &decoder.progress.base;
    return JpegStop::None;
}

} // namespace

JpegDecoder::JpegDecoder(QIODevice& device, const ReadContext& context)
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

JpegDecoder::~JpegDecoder()
{
    jpeg_destroy_decompress(&codec);
}

JpegStop readJpegHeader(JpegDecoder& decoder, JpegHeader* header)
{
    if (const JpegStop stop = create(decoder); stop != JpegStop::None)
        return stop;
    JOCTET* icc = nullptr;
    unsigned int iccLength = 0;
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_save_markers(&decoder.codec, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&decoder.codec, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&decoder.codec, TRUE);
    if (jpeg_read_icc_profile(&decoder.codec, &icc, &iccLength) && icc) {
        header->iccProfile = QByteArray(reinterpret_cast<const char*>(icc), static_cast<qsizetype>(iccLength));
        std::free(icc);
    }
    jpeg_decompress_struct& codec = decoder.codec;
    header->orientation = orientationOf(codec);
    switch (codec.jpeg_color_space) {
    case JCS_GRAYSCALE: codec.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK:
        codec.out_color_space = JCS_CMYK;
        // Adobe's writers, nearly the only ones of CMYK JPEGs, store ink inverted.
        header->inks = codec.saw_Adobe_marker ? InkStorage::Inverted : InkStorage::Plain;
        break;
    default: codec.out_color_space = JCS_RGB; break;
    }
    return JpegStop::None;
}

void checkJpegStep(JpegStop stop, const ReadContext& context)
{
    if (stop == JpegStop::Cancelled)
        throw PictureCancelled();
    if (stop == JpegStop::Failed)
        context.fail();
}

} // namespace tintara
