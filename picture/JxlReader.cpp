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
// libjxl's groups are 256 pixels square unless the file says otherwise (up
// to 1024): the batch of work that decodes them is the one progress follows.
constexpr qint64 SmallestGroupCount = 16;

struct DecoderDeleter {
    void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};

struct RunnerDeleter {
    void operator()(void* runner) const { JxlThreadParallelRunnerDestroy(runner); }
};

// libjxl's thread pool, given the whole file at once: fed in pieces, libjxl
// decodes each piece's few groups before the next arrives, one thread at a
// time. Once the read is stopped, every piece of work still to come is
// skipped, so that the decode ends within a piece (a few milliseconds) and is
// then thrown away. A batch never fails: libjxl 0.7 aborts the program where
// some batches fail. Pieces of the batch that decodes the picture's groups
// report how far it is, from one pool thread (the reading thread waits on the
// batch meanwhile).
class StoppableRunner {
public:
    explicit StoppableRunner(const ReadContext& context)
        : m_context(context)
        , m_threads(std::max<std::size_t>(1, JxlThreadParallelRunnerDefaultNumWorkerThreads()))
        , m_pool(JxlThreadParallelRunnerCreate(nullptr, m_threads))
    {
        if (!m_pool)
            throw std::bad_alloc();
    }

    std::size_t threads() const { return m_threads; }
    void setPictureSize(qint64 pixels) { m_groups = pixels / (256 * 256); }

    static JxlParallelRetCode run(void* runner, void* jxlOpaque, JxlParallelRunInit init, JxlParallelRunFunction func,
                                  std::uint32_t first, std::uint32_t end)
    {
        auto* self = static_cast<StoppableRunner*>(runner);
        if (self->m_context.cancelled())
            return 0;
        const std::uint32_t count = end > first ? end - first : 0;
        Batch batch{self->m_context, jxlOpaque, init, func, count,
                    count >= 2 && qint64(count) * SmallestGroupCount >= self->m_groups};
        return JxlThreadParallelRunner(self->m_pool.get(), &batch, Batch::start, Batch::work, first, end);
    }

private:
    struct Batch {
        const ReadContext& context;
        void* jxlOpaque;
        JxlParallelRunInit init;
        JxlParallelRunFunction func;
        std::uint32_t count;
        bool reports;
        std::atomic<std::uint32_t> done{0};

        static JxlParallelRetCode start(void* opaque, std::size_t threads)
        {
            auto* batch = static_cast<Batch*>(opaque);
            return batch->init(batch->jxlOpaque, threads);
        }
        static void work(void* opaque, std::uint32_t value, std::size_t thread)
        {
            auto* batch = static_cast<Batch*>(opaque);
            if (batch->context.cancelled())
                return;
            batch->func(batch->jxlOpaque, value, thread);
            const std::uint32_t done = batch->done.fetch_add(1, std::memory_order_relaxed) + 1;
            if (thread == 0 && batch->reports)
                batch->context.report(double(done) / batch->count);
        }
    };

    const ReadContext& m_context;
    const std::size_t m_threads;
    const std::unique_ptr<void, RunnerDeleter> m_pool;
    qint64 m_groups = 0;
};

// What libjxl's threads reach through its opaque pointers. Nothing here
// throws: libjxl's frames are C++ of their own, not ours to unwind.
struct Decoding {
    const JxlSink* sink;
    std::size_t threads;
    int colourChannels;
    bool alpha;
    bool wide;
    std::vector<std::vector<std::uint8_t>> scratch; // a row piece for each thread, alpha laid over white
};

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
    if (!decoder)
        throw std::bad_alloc();
    StoppableRunner runner(context);
    Decoding decoding{&sink, runner.threads(), 3, false, false, {}};
    JxlDecoder* dec = decoder.get();
    if (JxlDecoderSetParallelRunner(dec, StoppableRunner::run, &runner) != JXL_DEC_SUCCESS ||
        JxlDecoderSetKeepOrientation(dec, JXL_TRUE) != JXL_DEC_SUCCESS ||
        JxlDecoderSubscribeEvents(dec, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
            JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(dec, reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())) !=
            JXL_DEC_SUCCESS)
        context.fail();
    JxlDecoderCloseInput(dec);
    JxlHeader header;
    JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(dec);
        context.checkCancelled();
        switch (status) {
        case JXL_DEC_BASIC_INFO: {
            JxlBasicInfo info;
            if (JxlDecoderGetBasicInfo(dec, &info) != JXL_DEC_SUCCESS)
                context.fail();
            checkDeclaredSize(info.xsize, info.ysize, context);
            if (qint64(info.xsize) * info.ysize > MaxJxlPixels)
                context.failTooLarge(PictureLimit::Pixels, MaxJxlPixels);
            runner.setPictureSize(qint64(info.xsize) * info.ysize);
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
            context.checkCancelled();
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
