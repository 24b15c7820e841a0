// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"

#include <QtGlobal>

namespace tintara {

// Pictures that declare more pixels than this are refused before decoding,
// whatever their file size.
constexpr qint64 MaxDeclaredPixels = qint64(1) << 30;
// Nor more than this on a side: rows are buffered whole.
constexpr qint64 MaxDeclaredSide = qint64(1) << 20;
// Metafiles are converted in memory; larger ones are refused.
constexpr qint64 MaxMetafileBytes = qint64(64) << 20;

// Refuses a declared size that is empty or above the bound.
inline void checkDeclaredSize(qint64 width, qint64 height, const ReadContext& context)
{
    if (width <= 0 || height <= 0 || width > MaxDeclaredSide || height > MaxDeclaredSide ||
        width * height > MaxDeclaredPixels)
        context.fail();
}

} // namespace tintara
