// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

namespace tintara {

// Pictures that declare more pixels than this are refused before decoding,
// whatever their file size.
constexpr qint64 MaxDeclaredPixels = qint64(1) << 30;
// Nor more than this on a side: rows are buffered whole.
constexpr qint64 MaxDeclaredSide = qint64(1) << 20;
// Metafiles are converted in memory; larger ones are refused.
constexpr qint64 MaxMetafileBytes = qint64(64) << 20;
// Pictures read by Qt's decoders (GIF, BMP, ICO) are read into memory first,
// no larger than this, and decoded into no more than MaxQtDecodeMegabytes.
constexpr qint64 MaxQtPictureBytes = qint64(128) << 20;
constexpr int MaxQtDecodeMegabytes = 128;

// Refuses a declared size that is empty, or above the bounds, saying which.
inline void checkDeclaredSize(qint64 width, qint64 height, const ReadContext& context)
{
    if (width <= 0 || height <= 0)
        context.fail();
    if (width > MaxDeclaredSide || height > MaxDeclaredSide)
        context.failTooLarge(PictureLimit::Side, MaxDeclaredSide);
    if (width * height > MaxDeclaredPixels)
        context.failTooLarge(PictureLimit::Pixels, MaxDeclaredPixels);
}

// The rest of the device, refused when it is longer than limit.
inline QByteArray readBounded(QIODevice& device, qint64 limit, const ReadContext& context)
{
    if (!device.isSequential() && device.size() - device.pos() > limit)
        context.failTooLarge(PictureLimit::Bytes, limit);
    const QByteArray bytes = device.isSequential() ? device.read(limit + 1) : device.readAll();
    if (bytes.size() > limit)
        context.failTooLarge(PictureLimit::Bytes, limit);
    return bytes;
}

} // namespace tintara
