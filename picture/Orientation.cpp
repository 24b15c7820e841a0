// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Orientation.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tintara {
namespace {

bool swapsSides(int orientation)
{
    return orientation >= 5;
}

} // namespace

int normalOrientation(int orientation)
{
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

int exifOrientation(const QByteArray& tiff)
{
    if (tiff.size() < 8)
        return 1;
    const char* data = tiff.constData();
    const bool little = std::memcmp(data, "II*\0", 4) == 0;
    if (!little && std::memcmp(data, "MM\0*", 4) != 0)
        return 1;
    const auto u16 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint16>(data + at) : qFromBigEndian<quint16>(data + at);
    };
    const auto u32 = [&](qsizetype at) {
        return little ? qFromLittleEndian<quint32>(data + at) : qFromBigEndian<quint32>(data + at);
    };
    const quint32 folder = u32(4);
    if (folder > quint32(tiff.size()) - 2)
        return 1;
    const int entries = u16(folder);
    for (int i = 0; i < entries; ++i) {
        const qsizetype at = qsizetype(folder) + 2 + qsizetype(i) * 12;
        if (at + 12 > tiff.size())
            return 1;
        // Orientation: one SHORT, kept in the entry itself.
        if (u16(at) == 0x0112 && u16(at + 2) == 3 && u32(at + 4) >= 1)
            return normalOrientation(u16(at + 8));
    }
    return 1;
}

QSize uprightSize(QSize stored, int orientation)
{
    return swapsSides(normalOrientation(orientation)) ? stored.transposed() : stored;
}

QRect storedRect(const QRect& upright, QSize stored, int orientation)
{
    orientation = normalOrientation(orientation);
    const QPoint a = storedPoint(upright.topLeft(), stored, orientation);
    const QPoint b = storedPoint(upright.bottomRight(), stored, orientation);
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

PixelImage upright(PixelImage stored, int orientation)
{
    orientation = normalOrientation(orientation);
    if (orientation == 1)
        return stored;
    const int w = stored.size.width(), c = stored.channels;
    PixelImage result;
    result.size = uprightSize(stored.size, orientation);
    result.channels = c;
    result.pixels.resize(stored.pixels.size());
    const int uw = result.size.width(), uh = result.size.height();
    for (int y = 0; y < uh; ++y) {
        for (int x = 0; x < uw; ++x) {
            const QPoint from = storedPoint(QPoint(x, y), stored.size, orientation);
            const int sx = from.x(), sy = from.y();
            std::memcpy(&result.pixels[(std::size_t(y) * uw + x) * c], &stored.pixels[(std::size_t(sy) * w + sx) * c],
                        static_cast<std::size_t>(c));
        }
    }
    return result;
}

} // namespace tintara
