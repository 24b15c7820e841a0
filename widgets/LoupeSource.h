// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>

namespace tintara {

// Where a loupe takes its pixels from: a picture at full resolution, or the
// screen. Areas asked for always lie inside size(); an image handed back has
// exactly the area's size, or is null when the pixels are not there.
class LoupeSource {
public:
    virtual ~LoupeSource() = default;

    // The size in the source's own pixels.
    virtual QSize size() const = 0;
    // The exact pixels if they are at hand: called on the GUI thread, so it never waits.
    virtual QImage readyPixels(const QRect& area) = 0;
    // What the loupe shows while the exact pixels come: coarser ones (the view's)
    // enlarged to the area's size. GUI thread, never waits.
    virtual QImage coarsePixels(const QRect& area)
    {
        (void)area;
        return {};
    }
    // The exact pixels, on a worker thread; may take a while, and should give
    // up soon once `stop` is set. The source is kept alive until it returns.
    virtual QImage slowPixels(const QRect& area, const std::atomic<bool>& stop)
    {
        (void)area;
        (void)stop;
        return {};
    }
};

} // namespace tintara
