// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "RegionCache.h"

#include <algorithm>
#include <cstring>

namespace tintara {

RegionCache::RegionCache(QSize picture, qint64 capBytes, int tileSide)
    : m_picture(picture), m_cap(capBytes), m_tile(tileSide), m_columns((picture.width() + tileSide - 1) / tileSide)
{
    const int rows = (picture.height() + tileSide - 1) / tileSide;
    m_tiles.resize(std::size_t(m_columns) * std::size_t(rows));
}

QRect RegionCache::tileRange(const QRect& area) const
{
    return QRect(QPoint(area.left() / m_tile, area.top() / m_tile), QPoint(area.right() / m_tile, area.bottom() / m_tile));
}

QRect RegionCache::tileRect(int tx, int ty) const
{
    return QRect(tx * m_tile, ty * m_tile, m_tile, m_tile) & QRect(QPoint(0, 0), m_picture);
}

QRect RegionCache::tileAligned(const QRect& area) const
{
    const QRect range = tileRange(area);
    return tileRect(range.left(), range.top()) | tileRect(range.right(), range.bottom());
}

QRect RegionCache::missing(const QRect& area) const
{
    const std::lock_guard lock(m_mutex);
    const QRect range = tileRange(area);
    QRect result;
    for (int ty = range.top(); ty <= range.bottom(); ++ty)
        for (int tx = range.left(); tx <= range.right(); ++tx)
            if (!m_tiles[std::size_t(ty) * m_columns + tx])
                result |= tileRect(tx, ty);
    return result;
}

void RegionCache::drop(const std::shared_ptr<Block>& block)
{
    const QRect range = tileRange(block->rect);
    for (int ty = range.top(); ty <= range.bottom(); ++ty)
        for (int tx = range.left(); tx <= range.right(); ++tx)
            if (auto& tile = m_tiles[std::size_t(ty) * m_columns + tx]; tile == block)
                tile.reset();
    block->tiles = 0;
}

QImage RegionCache::insert(const QRect& rect, QImage pixels, const QRect& area)
{
    const std::lock_guard lock(m_mutex);
    auto block = std::make_shared<Block>();
    block->rect = rect;
    block->image = std::move(pixels);
    block->lastUse = ++m_clock;
    const QRect range = tileRange(rect);
    for (int ty = range.top(); ty <= range.bottom(); ++ty) {
        for (int tx = range.left(); tx <= range.right(); ++tx) {
            auto& tile = m_tiles[std::size_t(ty) * m_columns + tx];
            if (tile)
                --tile->tiles;
            tile = block;
            ++block->tiles;
        }
    }
    m_blocks.push_back(block);
    trimLocked(0, area, block.get());
    return copyLocked(area);
}

void RegionCache::makeRoom(qint64 bytes, const QRect& area)
{
    const std::lock_guard lock(m_mutex);
    trimLocked(bytes, area, nullptr);
}

void RegionCache::trimLocked(qint64 room, const QRect& area, const Block* newest)
{
    // Blocks whose every tile a newer one took hold nothing any more.
    const QRect served = tileAligned(area);
    std::sort(m_blocks.begin(), m_blocks.end(), [](const auto& a, const auto& b) { return a->lastUse > b->lastUse; });
    m_bytes = 0;
    std::vector<std::shared_ptr<Block>> kept;
    for (const auto& b : m_blocks) {
        if (b->tiles == 0)
            continue;
        const qint64 size = b->image.sizeInBytes();
        if (b.get() != newest && m_bytes + size + room > m_cap && !b->rect.intersects(served)) {
            drop(b);
            continue;
        }
        m_bytes += size;
        kept.push_back(b);
    }
    m_blocks = std::move(kept);
}

QImage RegionCache::copy(const QRect& area) const
{
    const std::lock_guard lock(m_mutex);
    return copyLocked(area);
}

QImage RegionCache::copyLocked(const QRect& area) const
{
    const QRect range = tileRange(area);
    for (int ty = range.top(); ty <= range.bottom(); ++ty)
        for (int tx = range.left(); tx <= range.right(); ++tx)
            if (!m_tiles[std::size_t(ty) * m_columns + tx])
                return {};
    QImage result(area.size(), QImage::Format_RGB888);
    if (result.isNull())
        return result;
    const quint64 now = ++m_clock;
    for (int ty = range.top(); ty <= range.bottom(); ++ty) {
        for (int tx = range.left(); tx <= range.right(); ++tx) {
            const auto& block = m_tiles[std::size_t(ty) * m_columns + tx];
            block->lastUse = now;
            const QRect part = tileRect(tx, ty) & area;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(result.scanLine(y - area.top()) + 3 * (part.left() - area.left()),
                            block->image.constScanLine(y - block->rect.top()) + 3 * (part.left() - block->rect.left()),
                            std::size_t(3) * part.width());
        }
    }
    return result;
}

qint64 RegionCache::bytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

} // namespace tintara
