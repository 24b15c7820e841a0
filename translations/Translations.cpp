// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace tintara {
namespace {

const QString Folder = QStringLiteral(":/i18n");

// A translator that loaded, installed and owned by the application; else none.
template <typename Load>
QTranslator* installed(QCoreApplication& application, Load load)
{
    auto* translator = new QTranslator(&application);
    if (load(*translator) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

void installTranslations(QCoreApplication& application, const QLocale& locale)
{
    // English first: a language lacking a text falls back to it, plurals and all.
    installed(application, [](QTranslator& t) { return t.load(QStringLiteral("tintara_en"), Folder); });
    const QTranslator* own = installed(application, [&](QTranslator& t) {
        return t.load(locale, QStringLiteral("tintara"), QStringLiteral("_"), Folder) &&
               t.language() != QLatin1String("en");
    });
    if (!own)
        return;
    const QString ownFile = QFileInfo(own->filePath()).completeBaseName(); // "tintara_pt_BR"
    const QString suffix = ownFile.mid(ownFile.indexOf(QLatin1Char('_')));
    installed(application, [&](QTranslator& t) { return t.load(QStringLiteral("colour-names") + suffix, Folder); });
    const QLocale language(own->language());
    installed(application, [&](QTranslator& t) {
        return t.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(Folder).entryList({QStringLiteral("tintara_*.qm")}, QDir::Files, QDir::Name)) {
        const QString language = file.mid(8, file.size() - 11);
        if (language != QLatin1String("en"))
            languages << language;
    }
    return languages;
}

} // namespace tintara
