// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Metafile.h"

#include "MetafileConverters.h"

#include <QtEndian>

namespace tintara {
namespace {

quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

MetafileKind metafileKindOf(const QByteArray& head)
{
    if (head.size() >= 44 && u32At(head, 0) == 1 && u32At(head, 40) == 0x464D4520) // EMR_HEADER, " EMF"
        return MetafileKind::Enhanced;
    if (head.size() >= 4 && u32At(head, 0) == 0x9AC6CDD7) // the placeable header's key
        return MetafileKind::Windows;
    if (head.size() >= 6 && (u16At(head, 0) == 1 || u16At(head, 0) == 2) && u16At(head, 2) == 9 &&
        (u16At(head, 4) == 0x0100 || u16At(head, 4) == 0x0300))
        return MetafileKind::Windows;
    return MetafileKind::None;
}

QByteArray metafileToSvg(MetafileKind kind, const QByteArray& contents)
{
    switch (kind) {
    case MetafileKind::Enhanced: return QByteArray::fromStdString(enhancedMetafileToSvg(contents.toStdString()));
    case MetafileKind::Windows: return QByteArray::fromStdString(windowsMetafileToSvg(contents.toStdString()));
    case MetafileKind::None: break;
    }
    return {};
}

} // namespace tintara
