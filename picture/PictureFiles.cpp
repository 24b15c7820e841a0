// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureFiles.h"

#include <QStringList>
#include <QUrl>

namespace tintara {
namespace {

// Every picture kind the view takes, by extension. The open dialog lists
// those with a description; a drop takes them all.
struct PictureKind {
    const char* extension;
    const char* description; // null: taken when dropped, not listed in the dialog
};

constexpr PictureKind Kinds[] = {
    {"gif", "GIF Image"},
    {"png", "Portable Network Graphics"},
    {"jpg", "JPEG Image File"},
    {"jpeg", "JPEG Image File"},
    {"bmp", "Bitmaps"},
    {"tif", "TIFF Images"},
    {"tiff", "TIFF Images"},
    {"ico", "Icons"},
    {"emf", "Enhanced Metafiles"},
    {"wmf", "Metafiles"},
    {"rle", nullptr},
    {"jpe", nullptr},
    {"jpa", nullptr},
    {"dib", nullptr},
    {"jfif", nullptr},
};

} // namespace

QString lowerExtensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/')))
        return {};
    QString extension = fileName.mid(dot);
    for (QChar& c : extension)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return extension;
}

bool isDroppablePictureName(const QString& fileName)
{
    const QString extension = lowerExtensionOf(fileName);
    for (const PictureKind& kind : Kinds)
        if (extension == QLatin1Char('.') + QLatin1String(kind.extension))
            return true;
    return false;
}

QString localFileOfDroppedUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return {};
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    return path;
}

QString openDialogFilter()
{
    QStringList all;
    QStringList entries;
    for (const PictureKind& kind : Kinds) {
        if (!kind.description)
            continue;
        const QString pattern = QStringLiteral("*.") + QLatin1String(kind.extension);
        all << pattern;
        entries << QStringLiteral("%1 (%2)|%2").arg(QLatin1String(kind.description), pattern);
    }
    const QString allPatterns = all.join(QLatin1Char(';'));
    return QStringLiteral("All (%1)|%1|").arg(allPatterns) + entries.join(QLatin1Char('|'));
}

} // namespace tintara
