// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <mutex>

class QIODevice;

namespace tintara {

class RegionCache;
class RegionSource;

// A picture at its full resolution, read rectangle by rectangle as asked for.
class FullResolution {
public:
    virtual ~FullResolution() = default;
    virtual QSize size() const = 0;
    // Reads what is not yet kept; may run on a worker thread.
    virtual QImage region(const QRect& area, const ReadControl& control = {}, QString* why = nullptr) = 0;
    // Only what is kept, at once, without reading: null where any of it is missing.
    virtual QImage cachedRegion(const QRect& area) const = 0;
};

// A picture at its full resolution, upright (EXIF or TIFF orientation) and in
// sRGB (its ICC profile), exactly as the view shows it: the same orientation
// code and colour transform as the view's readers. Rectangles of it are
// decoded as they are asked for, only what they need where the format allows
// (JPEG columns and rows, TIFF strips and tiles, PNG rows down to the
// rectangle), and kept for the next requests nearby within a memory cap.
// Thread-safe: region() may run on a worker thread while the GUI thread asks
// cachedRegion().
class FullResolutionPicture : public FullResolution {
public:
    // The memory that decoded rectangles may hold at most.
    static constexpr qint64 CacheBytes = qint64(40) << 20;
    // Pictures no part of which can be read alone (GIF, BMP, ICO, metafiles)
    // are decoded whole, when they are no larger than this as RGB.
    static constexpr qint64 WholeBytes = qint64(32) << 20;
    // The side of the square tiles the cache keeps.
    static constexpr int TileSide = 256;
    // Where every decode costs a pass over the whole file (progressive JPEG,
    // interlaced PNG), a missing part is decoded with this much around it,
    // or the whole picture when that is no larger than WholeBytes.
    static constexpr int PassSide = 1536;

    // Opens a file (a regular file only) or a picture in memory, reading its
    // header (a GIF, BMP, ICO or metafile is decoded whole here). Blocking:
    // call it off the GUI thread. Throws PictureError (the message says why)
    // or PictureCancelled.
    static std::shared_ptr<FullResolutionPicture> open(const QString& fileName, const ReadControl& control = {});
    static std::shared_ptr<FullResolutionPicture> open(const QByteArray& bytes, const QString& fileName,
                                                       const ReadControl& control = {});
    ~FullResolutionPicture() override;
    FullResolutionPicture(const FullResolutionPicture&) = delete;
    FullResolutionPicture& operator=(const FullResolutionPicture&) = delete;

    // The upright size in picture pixels.
    QSize size() const override { return m_size; }

    // The upright sRGB pixels (RGB888) of `area` cut to the picture, decoding
    // what is not kept. Blocking: call it off the GUI thread; one decode runs
    // at a time. A null image when the area is empty, when control.cancel was
    // set, or when the picture could not be read; then `why`, if given, says
    // which (empty when stopped).
    QImage region(const QRect& area, const ReadControl& control = {}, QString* why = nullptr) override;

    // Only what is already decoded: never waits on a decode (for a redraw on
    // the GUI thread). A null image unless all of `area` (cut to the picture)
    // is kept.
    QImage cachedRegion(const QRect& area) const override;

    // What the picture has cost so far.
    struct Statistics {
        int decodes = 0;            // rectangles decoded from the file
        qint64 decodedPixels = 0;   // their pixels
        qint64 cachedBytes = 0;     // memory the kept rectangles hold
    };
    Statistics statistics() const;

private:
    FullResolutionPicture(std::unique_ptr<RegionSource> source, const QString& fileName);
    static std::shared_ptr<FullResolutionPicture> openDevice(std::unique_ptr<QIODevice> device,
                                                             const QString& fileName, const ReadControl& control);
    QRect fetchArea(const QRect& area, const QRect& missing) const;

    std::unique_ptr<RegionSource> m_source;
    QString m_fileName;
    std::unique_ptr<RegionCache> m_cache;
    QSize m_size;
    std::mutex m_decoding; // one decode at a time: the source keeps state
    mutable std::mutex m_statisticsMutex;
    Statistics m_statistics;
};

} // namespace tintara
