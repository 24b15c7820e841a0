// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>
#include <mutex>
#include <vector>

namespace tintara {

// Decoded parts of a picture, kept for the next requests nearby within a cap
// on their memory. The picture is cut into square tiles; each decode adds a
// block (a rectangle of whole tiles, held as one image, never copied), and
// the blocks used least recently go first when the cap is reached. Thread-safe.
class RegionCache {
public:
    RegionCache(QSize picture, qint64 capBytes, int tileSide);

    // The smallest rectangle of whole tiles (cut to the picture) that holds
    // every tile of `area` not held; empty when all are held.
    QRect missing(const QRect& area) const;
    // The same rectangle grown to whole tiles.
    QRect tileAligned(const QRect& area) const;

    // Adds the pixels of `rect` (whole tiles, RGB888); `area` is being
    // served: its blocks are not let go for this one. Returns the pixels of
    // `area` when all are held now, else a null image.
    QImage insert(const QRect& rect, QImage pixels, const QRect& area);
    // Lets go of the blocks used least recently until `bytes` more fit under
    // the cap, except those serving `area`: made before a large decode, so
    // that what is kept and what is being decoded stay within the cap.
    void makeRoom(qint64 bytes, const QRect& area);

    // The pixels of `area` (inside the picture), or a null image when not all
    // of them are held.
    QImage copy(const QRect& area) const;

    qint64 bytes() const;

private:
    struct Block {
        QRect rect;
        QImage image;
        quint64 lastUse = 0;
        int tiles = 0; // how many tiles it still holds
    };

    QRect tileRange(const QRect& area) const; // in tiles
    QRect tileRect(int tx, int ty) const;     // in pixels, cut to the picture
    QImage copyLocked(const QRect& area) const;
    void drop(const std::shared_ptr<Block>& block);
    // Keeps the blocks used most recently within the cap less `room`, with
    // `newest` and those serving `area` in any case.
    void trimLocked(qint64 room, const QRect& area, const Block* newest);

    QSize m_picture;
    qint64 m_cap;
    int m_tile;
    int m_columns;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Block>> m_tiles; // the block holding each tile, row by row
    std::vector<std::shared_ptr<Block>> m_blocks;
    mutable quint64 m_clock = 0;
    qint64 m_bytes = 0;
};

} // namespace tintara
