// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JxlReader.h"

#include "OverWhite.h"
#include "PictureLimits.h"

#include <QIODevice>

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace tintara {
namespace {

// A JPEG XL file is read into memory, as libjxl reads it; larger ones are refused.
constexpr qint64 MaxJxlBytes = qint64(512) << 20;
// libjxl holds a whole frame, about 15 bytes a pixel, while it decodes: a
// file of a few bytes may declare any size, so larger ones are refused.
constexpr qint64 MaxJxlPixels = qint64(1) << 28;
// Fed to libjxl a piece at a time: between pieces a stop is seen.
constexpr std::size_t InputChunk = 64 * 1024;

struct DecoderDeleter {
    void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};
struct RunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};

// What libjxl's threads reach through its opaque pointers. Nothing here
// throws: libjxl's frames are C++ of their own, not ours to unwind.
struct Decoding {
    const ReadContext* context;
    const JxlSink* sink;
    void* pool;
    std::size_t threads;
    int colourChannels;
    bool alpha;
    bool wide;
    std::vector<std::vector<std::uint8_t>> scratch; // a row piece for each thread, alpha laid over white
};

// libjxl's thread pool, which says no to more work once the read is stopped:
// libjxl then ends the decode with an error at the next batch of work.
JxlParallelRetCode runStoppably(void* opaque, void* jxlOpaque, JxlParallelRunInit init, JxlParallelRunFunction func,
                                uint32_t first, uint32_t end)
{
    auto* decoding = static_cast<Decoding*>(opaque);
    if (decoding->context->cancelled())
        return -1;
    return JxlThreadParallelRunner(decoding->pool, jxlOpaque, init, func, first, end);
}

void* startRows(void* opaque, std::size_t threads, std::size_t pixelsPerThread)
{
    auto* decoding = static_cast<Decoding*>(opaque);
    if (threads > decoding->threads)
        return nullptr; // more than the sink was told of: libjxl ends with an error
    const std::size_t sample = decoding->wide ? 2 : 1;
    decoding->scratch.assign(threads, std::vector<std::uint8_t>());
    if (decoding->alpha)
        for (auto& buffer : decoding->scratch)
            buffer.resize(pixelsPerThread * std::size_t(decoding->colourChannels + 1) * sample);
    return decoding;
}

void takeRow(void* opaque, std::size_t thread, std::size_t x, std::size_t y, std::size_t count, const void* pixels)
{
    auto* decoding = static_cast<Decoding*>(opaque);
    const void* samples = pixels;
    if (decoding->alpha) {
        std::uint8_t* buffer = decoding->scratch[thread].data();
        const std::size_t sample = decoding->wide ? 2 : 1;
        std::memcpy(buffer, pixels, count * std::size_t(decoding->colourChannels + 1) * sample);
        if (decoding->wide)
            compositeOverWhite(reinterpret_cast<std::uint16_t*>(buffer), count, decoding->colourChannels, 65535u);
        else
            compositeOverWhite(buffer, count, decoding->colourChannels, 255u);
        samples = buffer;
    }
    decoding->sink->row(int(thread), int(x), int(y), int(count), samples);
}

void endRows(void*) {}

} // namespace

bool isJxl(const QByteArray& head)
{
    const JxlSignature signature =
        JxlSignatureCheck(reinterpret_cast<const std::uint8_t*>(head.constData()), std::size_t(head.size()));
    return signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER;
}

QByteArray readJxlFile(QIODevice& device, const ReadContext& context)
{
    return readBounded(device, MaxJxlBytes, context);
}

void decodeJxl(const QByteArray& bytes, const ReadContext& context, const JxlSink& sink)
{
    const std::unique_ptr<JxlDecoder, DecoderDeleter> decoder(JxlDecoderCreate(nullptr));
    const std::unique_ptr<void, RunnerDeleter> pool(
        JxlThreadParallelRunnerCreate(nullptr, JxlThreadParallelRunnerDefaultNumWorkerThreads()));
    if (!decoder || !pool)
        throw std::bad_alloc();
    Decoding decoding{&context, &sink, pool.get(), std::max<std::size_t>(1, JxlThreadParallelRunnerDefaultNumWorkerThreads()),
                      3, false, false, {}};
    JxlDecoder* dec = decoder.get();
    if (JxlDecoderSetParallelRunner(dec, runStoppably, &decoding) != JXL_DEC_SUCCESS ||
        JxlDecoderSetKeepOrientation(dec, JXL_TRUE) != JXL_DEC_SUCCESS ||
        JxlDecoderSubscribeEvents(dec, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
            JXL_DEC_SUCCESS)
        context.fail();

    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t size = std::size_t(bytes.size());
    std::size_t given = std::min(size, InputChunk);
    JxlDecoderSetInput(dec, data, given);
    if (given == size)
        JxlDecoderCloseInput(dec);
    JxlHeader header;
    JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(dec);
        context.checkCancelled();
        switch (status) {
        case JXL_DEC_NEED_MORE_INPUT: {
            if (given == size)
                context.fail(); // the file ends before its picture does
            const std::size_t unread = JxlDecoderReleaseInput(dec);
            const std::size_t from = given - unread;
            given = std::min(size, given + InputChunk);
            JxlDecoderSetInput(dec, data + from, given - from);
            if (given == size)
                JxlDecoderCloseInput(dec);
            context.report(double(given) / double(size));
            break;
        }
        case JXL_DEC_BASIC_INFO: {
            JxlBasicInfo info;
            if (JxlDecoderGetBasicInfo(dec, &info) != JXL_DEC_SUCCESS)
                context.fail();
            checkDeclaredSize(info.xsize, info.ysize, context);
            if (qint64(info.xsize) * info.ysize > MaxJxlPixels)
                context.failTooLarge(PictureLimit::Pixels, MaxJxlPixels);
            header.storedSize = QSize(int(info.xsize), int(info.ysize));
            header.orientation = int(info.orientation);
            header.channels = info.num_color_channels == 1 ? 1 : 3;
            header.wide = info.bits_per_sample > 8;
            header.threads = int(decoding.threads);
            decoding.colourChannels = header.channels;
            decoding.alpha = info.alpha_bits > 0;
            decoding.wide = header.wide;
            format = JxlPixelFormat{std::uint32_t(header.channels + (decoding.alpha ? 1 : 0)),
                                    header.wide ? JXL_TYPE_UINT16 : JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
            break;
        }
        case JXL_DEC_COLOR_ENCODING: {
            std::size_t iccSize = 0;
            if (JxlDecoderGetICCProfileSize(dec, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &iccSize) ==
                    JXL_DEC_SUCCESS &&
                iccSize > 0) {
                header.iccProfile.resize(qsizetype(iccSize));
                if (JxlDecoderGetColorAsICCProfile(dec, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                                   reinterpret_cast<std::uint8_t*>(header.iccProfile.data()),
                                                   iccSize) != JXL_DEC_SUCCESS)
                    header.iccProfile.clear();
            }
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
            sink.start(header);
            if (JxlDecoderSetMultithreadedImageOutCallback(dec, &format, startRows, takeRow, endRows, &decoding) !=
                JXL_DEC_SUCCESS)
                context.fail();
            break;
        case JXL_DEC_FULL_IMAGE:
            return; // the first frame: that of a still picture, the first of an animation
        case JXL_DEC_SUCCESS:
        case JXL_DEC_ERROR:
        default:
            context.checkCancelled(); // a stop ends the decode with an error
            context.fail();
        }
    }
}

DecodedPicture readJxl(QIODevice& device, const ReadContext& context)
{
    const QByteArray bytes = readJxlFile(device, context);
    DecodedPicture picture;
    // One shrinker a thread, each taking the row pieces its thread decodes, summed at the end.
    std::vector<AreaShrinker> shrinkers;
    bool wide = false;
    JxlSink sink;
    sink.start = [&](const JxlHeader& header) {
        wide = header.wide;
        picture.storedSize = header.storedSize;
        picture.orientation = header.orientation;
        picture.iccProfile = header.iccProfile;
        const QSize target = decodeTarget(header.storedSize, header.orientation, context.view());
        shrinkers.reserve(std::size_t(header.threads));
        for (int i = 0; i < header.threads; ++i)
            shrinkers.emplace_back(header.storedSize, target, header.channels, header.wide ? 65535 : 255);
    };
    sink.row = [&](int thread, int x, int y, int count, const void* samples) {
        if (wide)
            shrinkers[std::size_t(thread)].addSpan(y, x, count, static_cast<const std::uint16_t*>(samples));
        else
            shrinkers[std::size_t(thread)].addSpan(y, x, count, static_cast<const std::uint8_t*>(samples));
    };
    decodeJxl(bytes, context, sink);
    if (shrinkers.empty())
        context.fail();
    for (std::size_t i = 1; i < shrinkers.size(); ++i)
        shrinkers.front().add(shrinkers[i]);
    picture.pixels = shrinkers.front().result();
    return picture;
}

} // namespace tintara
