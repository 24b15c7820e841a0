// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "FullResolution.h"

#include "HeifReader.h"
#include "HeifRegions.h"
#include "IccTransform.h"
#include "JpegReader.h"
#include "JpegRegions.h"
#include "JxlReader.h"
#include "JxlRegions.h"
#include "Orientation.h"
#include "PngReader.h"
#include "PngRegions.h"
#include "RegionCache.h"
#include "RegionSource.h"
#include "RegularFile.h"
#include "TiffReader.h"
#include "TiffRegions.h"
#include "WebpReader.h"
#include "WebpRegions.h"
#include "WholeRegions.h"

#include <QBuffer>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <new>

namespace tintara {
namespace {

std::unique_ptr<RegionSource> openSource(std::unique_ptr<QIODevice> device, const QString& fileName,
                                         const ReadContext& context)
{
    const QByteArray head = device->peek(64);
    if (isJpeg(head))
        return openJpegRegions(std::move(device), context);
    if (isPng(head))
        return openPngRegions(std::move(device), context);
    if (isTiff(head))
        return openTiffRegions(std::move(device), context);
    if (isHeif(head))
        return openHeifRegions(std::move(device), context);
    if (isWebp(head))
        return openWebpRegions(std::move(device), context);
    if (isJxl(head))
        return openJxlRegions(std::move(device), context);
    return openWholeRegions(std::move(device), fileName, context, FullResolutionPicture::WholeBytes);
}

} // namespace

FullResolutionPicture::FullResolutionPicture(std::unique_ptr<RegionSource> source, const QString& fileName)
    : m_source(std::move(source)), m_fileName(fileName), m_size(uprightSize(m_source->storedSize, m_source->orientation))
{
    m_cache = std::make_unique<RegionCache>(m_size, CacheBytes, TileSide);
}

FullResolutionPicture::~FullResolutionPicture() = default;

std::shared_ptr<FullResolutionPicture> FullResolutionPicture::open(const QString& fileName, const ReadControl& control)
{
    const int fd = openRegularFile(fileName);
    if (fd < 0)
        throw PictureError(fileName);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw PictureError(fileName);
    }
    return openDevice(std::move(file), fileName, control);
}

std::shared_ptr<FullResolutionPicture> FullResolutionPicture::open(const QByteArray& bytes, const QString& fileName,
                                                                   const ReadControl& control)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return openDevice(std::move(buffer), fileName, control);
}

std::shared_ptr<FullResolutionPicture> FullResolutionPicture::openDevice(std::unique_ptr<QIODevice> device,
                                                                        const QString& fileName,
                                                                        const ReadControl& control)
{
    const ReadContext context(control, fileName, {});
    auto source = asPictureError(fileName, [&] { return openSource(std::move(device), fileName, context); });
    return std::shared_ptr<FullResolutionPicture>(new FullResolutionPicture(std::move(source), fileName));
}

QRect FullResolutionPicture::fetchArea(const QRect& area, const QRect& missing) const
{
    if (m_source->access() != RegionAccess::WholePass)
        return missing;
    const QRect whole(QPoint(0, 0), m_size);
    if (qint64(m_size.width()) * m_size.height() * 3 <= WholeBytes)
        return whole;
    // A window around the area, moved inside the picture where it would stick out.
    const QSize side(std::min(PassSide, m_size.width()), std::min(PassSide, m_size.height()));
    QRect window(QPoint(0, 0), side);
    window.moveCenter(area.center());
    window.moveLeft(std::clamp(window.left(), 0, m_size.width() - side.width()));
    window.moveTop(std::clamp(window.top(), 0, m_size.height() - side.height()));
    return m_cache->tileAligned(window | missing);
}

QImage FullResolutionPicture::region(const QRect& wanted, const ReadControl& control, QString* why)
{
    if (why)
        why->clear();
    const QRect area = wanted & QRect(QPoint(0, 0), m_size);
    if (area.isEmpty())
        return {};
    if (QImage kept = m_cache->copy(area); !kept.isNull())
        return kept;
    const std::lock_guard lock(m_decoding);
    // Another request may have decoded the area meanwhile.
    const QRect missing = m_cache->missing(area);
    if (missing.isEmpty())
        if (QImage kept = m_cache->copy(area); !kept.isNull())
            return kept;
    const ReadContext context(control, m_fileName, {});
    try {
        const QRect fetch = fetchArea(area, missing);
        const QRect stored = storedRect(fetch, m_source->storedSize, m_source->orientation);
        // What is kept and what the decode holds at once stay within the cap:
        // the decoder's own memory, then its pixels and their conversion.
        const qint64 pixelBytes = qint64(fetch.width()) * fetch.height() * 3;
        m_cache->makeRoom(pixelBytes + std::max(m_source->decodeMemory(stored), pixelBytes), area);
        // The decoded pixels go as soon as they are converted: a fetch may be large.
        QImage srgb = toSrgb(upright(m_source->decode(stored, context), m_source->orientation),
                             m_source->iccProfile, m_source->inks);
        context.checkCancelled();
        if (srgb.isNull())
            throw std::bad_alloc();
        {
            const std::lock_guard statisticsLock(m_statisticsMutex);
            ++m_statistics.decodes;
            m_statistics.decodedPixels += qint64(fetch.width()) * fetch.height();
        }
        return m_cache->insert(fetch, std::move(srgb), area);
    } catch (const PictureCancelled&) {
        return {};
    } catch (const PictureError& error) {
        if (why)
            *why = QString::fromUtf8(error.what());
        return {};
    } catch (const std::exception&) {
        // Out of memory or a size no container takes: the picture is too much.
        if (why)
            *why = QString::fromUtf8(PictureError(m_fileName).what());
        return {};
    }
}

QImage FullResolutionPicture::cachedRegion(const QRect& wanted) const
{
    const QRect area = wanted & QRect(QPoint(0, 0), m_size);
    return area.isEmpty() ? QImage() : m_cache->copy(area);
}

FullResolutionPicture::Statistics FullResolutionPicture::statistics() const
{
    Statistics statistics;
    {
        const std::lock_guard lock(m_statisticsMutex);
        statistics = m_statistics;
    }
    statistics.cachedBytes = m_cache->bytes();
    return statistics;
}

} // namespace tintara
