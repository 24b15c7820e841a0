// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "RegionSource.h"

#include <memory>

class QIODevice;

namespace tintara {

// Pictures no part of which can be read alone (those Qt's plugins read, and
// metafiles at their own size): decoded whole through the view's own
// readers, at most `maxBytes` as RGB, larger ones refused. The whole picture
// is decoded now and handed over by the first decode, decoded again should
// it be asked for again. Throws PictureError or PictureCancelled.
std::unique_ptr<RegionSource> openWholeRegions(std::unique_ptr<QIODevice> device, const QString& fileName,
                                               const ReadContext& context, qint64 maxBytes);

} // namespace tintara
