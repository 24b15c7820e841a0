// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JxlRegions.h"

#include "JxlReader.h"

#include <QIODevice>

#include <cstring>

namespace tintara {
namespace {

// libjxl decodes whole frames only: every rectangle is a decode of the whole
// picture, of which only the rectangle's rows are kept.
class JxlRegions : public RegionSource {
public:
    JxlRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
    {
        m_bytes = readJxlFile(*device, context);
        // The header alone: the decode is refused as soon as it is known.
        struct HeaderRead {};
        JxlSink sink;
        sink.start = [this](const JxlHeader& header) {
            storedSize = header.storedSize;
            orientation = header.orientation;
            iccProfile = header.iccProfile;
            throw HeaderRead();
        };
        try {
            decodeJxl(m_bytes, context, sink);
        } catch (const HeaderRead&) {
            return;
        }
        context.fail();
    }

    RegionAccess access() const override { return RegionAccess::WholePass; }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        PixelImage part;
        part.size = area.size();
        bool wide = false;
        JxlSink sink;
        sink.start = [&](const JxlHeader& header) {
            wide = header.wide;
            part.channels = header.channels;
            part.pixels.resize(std::size_t(area.width()) * area.height() * part.channels);
        };
        // Row pieces come from several threads at once, never the same pixels twice.
        sink.row = [&](int, int x, int y, int count, const void* samples) {
            if (y < area.top() || y > area.bottom())
                return;
            const int from = std::max(x, area.left()), to = std::min(x + count, area.right() + 1);
            if (from >= to)
                return;
            const int c = part.channels;
            std::uint8_t* out = part.pixels.data() + (std::size_t(y - area.top()) * area.width() + (from - area.left())) * c;
            const std::size_t length = std::size_t(to - from) * c;
            if (wide) {
                // 16 bits to 8 with rounding, as the shrinker reduces them.
                const auto* in = static_cast<const std::uint16_t*>(samples) + std::size_t(from - x) * c;
                for (std::size_t i = 0; i < length; ++i)
                    out[i] = std::uint8_t((std::uint32_t(in[i]) * 255 + 32767) / 65535);
            } else {
                std::memcpy(out, static_cast<const std::uint8_t*>(samples) + std::size_t(from - x) * c, length);
            }
        };
        decodeJxl(m_bytes, context, sink);
        return part;
    }

private:
    QByteArray m_bytes;
};

} // namespace

std::unique_ptr<RegionSource> openJxlRegions(std::unique_ptr<QIODevice> device, const ReadContext& context)
{
    return std::make_unique<JxlRegions>(std::move(device), context);
}

} // namespace tintara
