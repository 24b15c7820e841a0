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

class QIODevice;

namespace tintara {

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

// The picture readers as the window uses them: the view of a picture, and the
// picture at its full resolution. They live in a module of their own that is
// loaded at the first read, because the libraries behind them (libtiff and
// its codecs, lcms2, the metafile converters, Qt's SVG renderer) would
// otherwise be loaded and linked at every start, a tenth of the time to the
// first frame.
struct PictureFormats {
    QImage (*read)(QIODevice& device, const QString& fileName, const ReadControl& control);
    QImage (*readFile)(const QString& fileName, const ReadControl& control);
    std::shared_ptr<FullResolution> (*openFile)(const QString& fileName, const ReadControl& control);
    std::shared_ptr<FullResolution> (*openBytes)(const QByteArray& bytes, const QString& fileName,
                                                 const ReadControl& control);
};

// Loads the module once, from whichever thread asks first; throws a
// std::runtime_error that says so where it cannot be loaded.
const PictureFormats& pictureFormats();

} // namespace tintara

// The module's one entry point, found by this name when the module is loaded.
extern "C" const tintara::PictureFormats* tintaraPictureFormats();
