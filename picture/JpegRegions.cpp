// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JpegRegions.h"

#include "JpegAreaCoefficients.h"
#include "JpegDecoder.h"
#include "PictureLimits.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace tintara {
namespace {

constexpr int SkipStep = 128;

// The decoded rows of `area`, as many columns as it has. libjpeg decodes
// whole iMCUs: the columns and rows decoded start one iMCU before the area
// and end one after, so that the smoothing of subsampled colour sees the
// same neighbours at the area's edges as in a decode of the whole picture.
JpegStop decodeArea(JpegDecoder& decoder, const QRect& area, PixelImage* out)
{
    if (setjmp(decoder.errors.jump))
        return decoder.errors.stop;
    jpeg_decompress_struct& codec = decoder.codec;
    jpeg_start_decompress(&codec);
    const int mcuWidth = codec.max_h_samp_factor * codec.min_DCT_scaled_size;
    const int mcuHeight = codec.max_v_samp_factor * codec.min_DCT_scaled_size;
    const int width = static_cast<int>(codec.output_width);
    const int left = std::max(0, area.left() - mcuWidth);
    const int right = std::min(width, area.right() + 1 + mcuWidth);
    JDIMENSION xOffset = static_cast<JDIMENSION>(left), cropWidth = static_cast<JDIMENSION>(right - left);
    if (left > 0 || right < width)
        jpeg_crop_scanline(&codec, &xOffset, &cropWidth);
    // Skipped in steps, each still a decode of every block above the area,
    // so that a stop is seen and progress told on the way.
    const int top = std::max(0, area.top() - mcuHeight);
    const ReadContext& context = *decoder.progress.context;
    while (static_cast<int>(codec.output_scanline) < top) {
        const int step = std::min(top - static_cast<int>(codec.output_scanline), SkipStep);
        jpeg_skip_scanlines(&codec, static_cast<JDIMENSION>(step));
        if (context.cancelled())
            return JpegStop::Cancelled;
        context.report(double(codec.output_scanline) / double(codec.output_height));
    }
    const int components = codec.output_components;
    JSAMPARRAY row = (*codec.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&codec), JPOOL_IMAGE,
                                                cropWidth * static_cast<JDIMENSION>(components), 1);
    const std::size_t skip = std::size_t(area.left() - static_cast<int>(xOffset)) * components;
    const std::size_t length = std::size_t(area.width()) * components;
    while (static_cast<int>(codec.output_scanline) <= area.bottom()) {
        const int y = static_cast<int>(codec.output_scanline);
        if (jpeg_read_scanlines(&codec, row, 1) != 1)
            return JpegStop::Failed;
        if (y >= area.top())
            std::memcpy(out->pixels.data() + std::size_t(y - area.top()) * length, row[0] + skip, length);
        if (context.cancelled())
            return JpegStop::Cancelled;
    }
    // The rest of the picture is not wanted: the decoder is simply destroyed.
    return JpegStop::None;
}

int outputChannels(J_COLOR_SPACE space)
{
    return space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
}

class JpegRegions : public RegionSource {
public:
    JpegRegions(std::unique_ptr<QIODevice> device, const ReadContext& context) : m_device(std::move(device))
    {
        JpegDecoder decoder(*m_device, context);
        JpegHeader header;
        checkJpegStep(readJpegHeader(decoder, &header), context);
        const jpeg_decompress_struct& codec = decoder.codec;
        checkDeclaredSize(codec.image_width, codec.image_height, context);
        storedSize = QSize(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
        orientation = header.orientation;
        iccProfile = header.iccProfile;
        inks = header.inks;
        m_progressive = jpeg_has_multiple_scans(&decoder.codec);
        if (m_progressive)
            m_areaMemory = JpegAreaMemory(decoder.codec);
    }

    RegionAccess access() const override { return m_progressive ? RegionAccess::WholePass : RegionAccess::Random; }
    qint64 decodeMemory(const QRect& area) const override { return m_areaMemory.bytes(area); }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        if (!m_device->seek(0))
            context.fail();
        JpegDecoder decoder(*m_device, context);
        JpegHeader header;
        checkJpegStep(readJpegHeader(decoder, &header), context);
        // A progressive file's coefficients are all read before any pixel:
        // only the area's are kept.
        const JpegAreaCoefficients coefficients(decoder.codec, area);
        PixelImage pixels;
        pixels.size = area.size();
        pixels.channels = outputChannels(decoder.codec.out_color_space);
        pixels.pixels.resize(std::size_t(area.width()) * area.height() * pixels.channels);
        checkJpegStep(decodeArea(decoder, area, &pixels), context);
        return pixels;
    }

private:
    std::unique_ptr<QIODevice> m_device;
    bool m_progressive = false;
    JpegAreaMemory m_areaMemory;
};

} // namespace

std::unique_ptr<RegionSource> openJpegRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<JpegRegions>(std::move(device), context);
}

} // namespace tintara
