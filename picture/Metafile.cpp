#include "Metafile.h"

#include "MetafileConverters.h"

#include <QtEndian>

namespace tintara {
namespace {

quint32 U32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 U16At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

TMetafileKind MetafileKindOf(const QByteArray& head)
{
    if (head.size() >= 44 && U32At(head, 0) == 1 && U32At(head, 40) == 0x464D4520) // EMR_HEADER, " EMF"
        return TMetafileKind::Enhanced;
    if (head.size() >= 4 && U32At(head, 0) == 0x9AC6CDD7) // the placeable header's key
        return TMetafileKind::Windows;
    if (head.size() >= 6 && (U16At(head, 0) == 1 || U16At(head, 0) == 2) && U16At(head, 2) == 9 &&
        (U16At(head, 4) == 0x0100 || U16At(head, 4) == 0x0300))
        return TMetafileKind::Windows;
    return TMetafileKind::None;
}

QByteArray MetafileToSvg(TMetafileKind kind, const QByteArray& contents)
{
    switch (kind) {
    case TMetafileKind::Enhanced: return QByteArray::fromStdString(EnhancedMetafileToSvg(contents.toStdString()));
    case TMetafileKind::Windows: return QByteArray::fromStdString(WindowsMetafileToSvg(contents.toStdString()));
    case TMetafileKind::None: break;
    }
    return {};
}

} // namespace tintara
