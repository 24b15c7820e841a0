// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "WebpRegions.h"

#include "WebpReader.h"

#include <QIODevice>

#include <cstring>

namespace tintara {
namespace {

class WebpRegions : public RegionSource {
public:
    WebpRegions(std::unique_ptr<QIODevice> device, const ReadContext& context) : m_device(std::move(device))
    {
        if (m_device->isSequential())
            context.fail();
        m_layout = webp::readLayout(*m_device, context);
        storedSize = m_layout.canvas;
        orientation = m_layout.orientation;
        iccProfile = m_layout.iccProfile;
    }

    // Each rectangle is a decode of its own, cropped by libwebp, which stops
    // after the rectangle's last row.
    RegionAccess access() const override { return RegionAccess::Random; }

    // libwebp keeps the bytes read; a lossless picture is decoded into a
    // whole-width buffer of 4 bytes a pixel (only the rows down to the area
    // are touched), a lossy one's transparency into 2 (the plane and its decode).
    qint64 decodeMemory(const QRect& area) const override
    {
        const QRect part = area & m_layout.frame;
        if (part.isEmpty())
            return 0;
        const qint64 rows = part.bottom() - m_layout.frame.top() + 1;
        const int perPixel = m_layout.lossless ? 4 : m_layout.alpha ? 2 : 0;
        return m_layout.length + qint64(m_layout.frame.width()) * rows * perPixel;
    }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        // Outside an animation's first frame the canvas is white.
        PixelImage pixels;
        pixels.size = area.size();
        pixels.channels = 3;
        pixels.pixels.assign(std::size_t(area.width()) * area.height() * 3, 255);
        const QRect part = area & m_layout.frame;
        if (part.isEmpty())
            return pixels;
        const std::size_t length = std::size_t(part.width()) * 3;
        std::uint8_t* start = pixels.pixels.data() +
                              (std::size_t(part.top() - area.top()) * area.width() + (part.left() - area.left())) * 3;
        webp::decodeRows(*m_device, m_layout, part.translated(-m_layout.frame.topLeft()), context,
                         [&](int y, const std::uint8_t* rgb) {
                             std::memcpy(start + std::size_t(y) * area.width() * 3, rgb, length);
                         });
        return pixels;
    }

private:
    std::unique_ptr<QIODevice> m_device;
    webp::Layout m_layout;
};

} // namespace

std::unique_ptr<RegionSource> openWebpRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<WebpRegions>(std::move(device), context);
}

} // namespace tintara
