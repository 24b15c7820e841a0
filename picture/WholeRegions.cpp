// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "WholeRegions.h"

#include "Abandonable.h"
#include "Metafile.h"
#include "OverWhite.h"
#include "PictureLimits.h"
#include "PictureReader.h"
#include "QtPictureReader.h"

#include <QIODevice>
#include <QSvgRenderer>

#include <cstring>

namespace tintara {
namespace {

class WholeRegions : public RegionSource {
public:
    WholeRegions(std::unique_ptr<QIODevice> device, const QString& fileName, const ReadContext& context,
                 qint64 maxBytes)
        : m_device(std::move(device)), m_fileName(fileName), m_maxBytes(maxBytes)
    {
        m_whole = decodeWhole(context);
        storedSize = m_whole.size;
    }

    RegionAccess access() const override { return RegionAccess::WholePass; }

    PixelImage decode(const QRect& area, const ReadContext& context) override
    {
        PixelImage whole = m_whole.pixels.empty() ? decodeWhole(context) : std::move(m_whole);
        m_whole = {};
        if (area == QRect(QPoint(0, 0), whole.size))
            return whole;
        PixelImage part;
        part.size = area.size();
        part.channels = 3;
        part.pixels.resize(std::size_t(area.width()) * area.height() * 3);
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(part.pixels.data() + std::size_t(y - area.top()) * area.width() * 3,
                        whole.pixels.data() + (std::size_t(y) * whole.size.width() + area.left()) * 3,
                        std::size_t(area.width()) * 3);
        return part;
    }

private:
    void checkSize(QSize size, const ReadContext& context) const
    {
        if (size.isEmpty() || qint64(size.width()) * size.height() * 3 > m_maxBytes)
            context.fail();
    }

    static PixelImage pixelsOf(const QImage& rgb)
    {
        PixelImage pixels;
        pixels.size = rgb.size();
        pixels.channels = 3;
        pixels.pixels.resize(std::size_t(rgb.width()) * rgb.height() * 3);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(pixels.pixels.data() + std::size_t(y) * rgb.width() * 3, rgb.constScanLine(y),
                        std::size_t(rgb.width()) * 3);
        return pixels;
    }

    PixelImage decodeWhole(const ReadContext& context)
    {
        if (!m_device->seek(0))
            context.fail();
        const MetafileKind kind = metafileKindOf(m_device->peek(64));
        if (kind != MetafileKind::None) {
            // A drawing has no pixels: it is drawn at its own size by the view's reader.
            // Converting cannot be stopped either: it runs where a stop can leave it.
            const QByteArray bytes = readBounded(*m_device, MaxMetafileBytes, context);
            const QSize size = runAbandonable<QSize>(
                [kind, bytes] { return QSvgRenderer(metafileToSvg(kind, bytes)).defaultSize(); }, context);
            checkSize(size, context);
            if (!m_device->seek(0))
                context.fail();
            const QImage drawn = readPicture(*m_device, m_fileName, context.control(), size);
            return pixelsOf(drawn);
        }
        QImage image = readQtImage(*m_device, context);
        checkSize(image.size(), context);
        const bool alpha = image.format() == QImage::Format_RGBA8888;
        PixelImage pixels;
        pixels.size = image.size();
        pixels.channels = 3;
        pixels.pixels.resize(std::size_t(image.width()) * image.height() * 3);
        for (int y = 0; y < image.height(); ++y) {
            uchar* row = image.scanLine(y);
            if (alpha)
                compositeOverWhite(row, static_cast<std::size_t>(image.width()), 3, 255);
            std::memcpy(pixels.pixels.data() + std::size_t(y) * image.width() * 3, row, std::size_t(image.width()) * 3);
        }
        return pixels;
    }

    std::unique_ptr<QIODevice> m_device;
    QString m_fileName;
    qint64 m_maxBytes;
    PixelImage m_whole; // decoded on opening, until the first decode takes it
};

} // namespace

std::unique_ptr<RegionSource> openWholeRegions(std::unique_ptr<QIODevice> device, const QString& fileName,
                                               const ReadContext& context, qint64 maxBytes)
{
    return std::make_unique<WholeRegions>(std::move(device), fileName, context, maxBytes);
}

} // namespace tintara
