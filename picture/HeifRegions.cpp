// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "HeifRegions.h"

#include "HeifReader.h"

#include <QIODevice>

#include <cstring>

#include <malloc.h>

namespace tintara {
namespace {

// libheif 1.15 decodes only whole pictures (a grid's tiles included): the
// picture is decoded once, on opening, and kept as 8-bit RGB, which is what
// a rectangle needs and less than libheif's deeper or alpha output. Pictures
// that would keep more than HeifRegionBytes are refused, and the loupe shows
// the view's pixels instead: a 12 MP phone picture is kept (36 MB), a 48 MP
// one is not.
constexpr qint64 HeifRegionBytes = qint64(48) << 20;

class HeifRegions : public RegionSource {
public:
    HeifRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
    {
        HeifDecoded decoded = decodeHeif(*device, context, {}, HeifRegionBytes / 3);
        storedSize = decoded.fullSize;
        orientation = 1; // libheif has turned it upright
        iccProfile = decoded.iccProfile;
        if (decoded.bits == 8 && !decoded.alpha) {
            m_decoded = std::move(decoded); // RGB already: kept as libheif made it
            releaseFreed();
            return;
        }
        m_rgb.size = decoded.size;
        m_rgb.channels = 3;
        m_rgb.pixels.resize(std::size_t(decoded.size.width()) * decoded.size.height() * 3);
        const std::size_t rowBytes = std::size_t(decoded.size.width()) * 3;
        for (int y = 0; y < decoded.size.height(); ++y) {
            heifRowAsRgb8(decoded, y, m_rgb.pixels.data() + y * rowBytes);
            if (y % 256 == 0)
                context.checkCancelled();
        }
        decoded = {};
        releaseFreed();
    }

    RegionAccess access() const override { return RegionAccess::Random; }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        if (!QRect(QPoint(0, 0), storedSize).contains(area) || area.isEmpty())
            context.fail();
        PixelImage part;
        part.size = area.size();
        part.channels = 3;
        part.pixels.resize(std::size_t(area.width()) * area.height() * 3);
        const std::uint8_t* pixels = m_decoded.image ? m_decoded.pixels : m_rgb.pixels.data();
        const std::size_t stride = m_decoded.image ? std::size_t(m_decoded.stride) : std::size_t(storedSize.width()) * 3;
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(part.pixels.data() + std::size_t(y - area.top()) * area.width() * 3,
                        pixels + std::size_t(y) * stride + std::size_t(area.left()) * 3, std::size_t(area.width()) * 3);
        return part;
    }

private:
    // The decoder's planes (YCbCr, deeper RGB), freed by now, are below
    // glibc's mmap threshold once it has grown: without a trim the process
    // would keep their pages as long as the picture is open.
    static void releaseFreed() { malloc_trim(0); }

    HeifDecoded m_decoded; // 8-bit RGB as decoded, or
    PixelImage m_rgb;      // the deeper or transparent picture reduced to it
};

} // namespace

std::unique_ptr<RegionSource> openHeifRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<HeifRegions>(std::move(device), context);
}

} // namespace tintara
