// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The desktop entry's MIME types are the picture kinds the window opens, as
// the desktop's shared MIME database names them: none it cannot open, none
// it opens left out (else "Open with" misses it for those pictures).
#include "PictureFiles.h"

#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace tintara {
namespace {

QSet<QString> DesktopEntryMimeTypes()
{
    QFile entry(QStringLiteral(TINTARA_DESKTOP_ENTRY));
    EXPECT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << TINTARA_DESKTOP_ENTRY;
    QSet<QString> types;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("MimeType=")))
            for (const QString& type : line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                types << type;
    }
    return types;
}

bool OpensAnyOf(const QStringList& suffixes)
{
    for (const QString& suffix : suffixes)
        if (isDroppablePictureName(QStringLiteral("picture.") + suffix))
            return true;
    return false;
}

TEST(DesktopEntryTest, ItsMimeTypesAreThePicturesTheWindowOpens)
{
    const QMimeDatabase database;
    const QSet<QString> listed = DesktopEntryMimeTypes();
    ASSERT_FALSE(listed.isEmpty()) << "no MimeType key";
    for (const QString& name : listed) {
        const QMimeType type = database.mimeTypeForName(name);
        ASSERT_TRUE(type.isValid()) << name.toStdString() << " is unknown to the MIME database";
        EXPECT_EQ(type.name(), name) << "an alias: the desktop matches the database's own name";
        EXPECT_TRUE(OpensAnyOf(type.suffixes())) << name.toStdString() << " names no picture the window opens";
    }
    int opened = 0;
    for (const QMimeType& type : database.allMimeTypes()) {
        if (!OpensAnyOf(type.suffixes()))
            continue;
        ++opened;
        EXPECT_TRUE(listed.contains(type.name()))
            << type.name().toStdString() << " (" << type.suffixes().join(QLatin1Char(' ')).toStdString()
            << ") opens in the window but is not in the desktop entry";
    }
    EXPECT_GE(opened, 5); // the database knows the common kinds at least
}

// The desktop entry and the metainfo speak every language the window does.
TEST(DesktopEntryTest, ItsTextsComeInEveryLanguageOfTheWindow)
{
    const QStringList languages = QStringLiteral(TINTARA_LANGUAGES).split(QLatin1Char(','));
    ASSERT_GE(languages.size(), 10);
    QFile entry(QStringLiteral(TINTARA_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(entry.readAll());
    QFile metainfo(QStringLiteral(TINTARA_METAINFO));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    // Each element's languages, by element name.
    std::map<QString, QStringList> said;
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            said[xml.name().toString()] << xml.attributes().value(QLatin1String("xml:lang")).toString();
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const QString& language : languages) {
        if (language == QLatin1String("en"))
            continue;
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language);
            EXPECT_TRUE(text.contains(line)) << key << "[" << language.toStdString() << "]";
        }
        EXPECT_EQ(said[QStringLiteral("summary")].count(language), 1) << language.toStdString();
        EXPECT_EQ(said[QStringLiteral("caption")].count(language), 1) << language.toStdString();
        EXPECT_EQ(said[QStringLiteral("p")].count(language), 2) << "both paragraphs: " << language.toStdString();
    }
}

} // namespace
} // namespace tintara
