// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureFiles.h"

#include <QCoreApplication>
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

// The order here is the order of the dialog's entries. Extensions stand in lower case without a
// dot, because isDroppablePictureName adds the dot and compares with an extension already lowered.
// The descriptions are only marked for translation; openDialogFilter looks them up under the same
// context, so the two must agree.
constexpr PictureKind Kinds[] = {
    {"gif", QT_TRANSLATE_NOOP("PictureFiles", "GIF Image")},
    {"png", QT_TRANSLATE_NOOP("PictureFiles", "Portable Network Graphics")},
    {"jpg", QT_TRANSLATE_NOOP("PictureFiles", "JPEG Image File")},
    {"jpeg", QT_TRANSLATE_NOOP("PictureFiles", "JPEG Image File")},
    {"bmp", QT_TRANSLATE_NOOP("PictureFiles", "Bitmaps")},
    {"tif", QT_TRANSLATE_NOOP("PictureFiles", "TIFF Images")},
    {"tiff", QT_TRANSLATE_NOOP("PictureFiles", "TIFF Images")},
    {"ico", QT_TRANSLATE_NOOP("PictureFiles", "Icons")},
    {"emf", QT_TRANSLATE_NOOP("PictureFiles", "Enhanced Metafiles")},
    {"wmf", QT_TRANSLATE_NOOP("PictureFiles", "Metafiles")},
    {"heic", QT_TRANSLATE_NOOP("PictureFiles", "HEIF Images")},
    {"heif", QT_TRANSLATE_NOOP("PictureFiles", "HEIF Images")},
    {"avif", QT_TRANSLATE_NOOP("PictureFiles", "AVIF Images")},
    {"webp", QT_TRANSLATE_NOOP("PictureFiles", "WebP Images")},
    {"jxl", QT_TRANSLATE_NOOP("PictureFiles", "JPEG XL Images")},
    {"rle", nullptr},
    {"jpe", nullptr},
    {"jpa", nullptr},
    {"dib", nullptr},
    {"jfif", nullptr},
    {"hif", nullptr},
};

} // namespace

QString lowerExtensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: in "/a.b/c" the dot is at 2 and the last separator
    // at 4, so the result is empty. Without a separator the second search gives -1 and a dot
    // anywhere counts.
    if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/')))
        return {};
    QString extension = fileName.mid(dot);
    // Letters outside A to Z stay as they are, whatever the locale: 'P' (80) becomes 'p' (112).
    for (QChar& c : extension)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return extension;
}

bool isDroppablePictureName(const QString& fileName)
{
    const QString extension = lowerExtensionOf(fileName);
    // A name without an extension matches nothing, as each candidate begins with a dot. "x.JPE" is
    // taken although the dialog does not list it.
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
    // Percent escapes are resolved here, so "/my%20cat.png" becomes "/my cat.png", the name the
    // file system knows.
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
        // Both arguments go in at one pass, so a percent sign in a translated description is not
        // taken for a place marker. The first kind gives "GIF Image (*.gif)|*.gif".
        entries << QStringLiteral("%1 (%2)|%2").arg(QCoreApplication::translate("PictureFiles", kind.description), pattern);
    }
    const QString allPatterns = all.join(QLatin1Char(';'));
    // With only gif and png listed, this part would be "All (*.gif;*.png)|*.gif;*.png|", and the
    // joined entries follow without a closing bar.
    return QCoreApplication::translate("PictureFiles", "All (%1)").arg(allPatterns) + QStringLiteral("|%1|").arg(allPatterns) +
           entries.join(QLatin1Char('|'));
}

} // namespace tintara
