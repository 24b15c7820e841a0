// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace tintara {

// Installs the program's texts in the first of the locale's languages that
// it has, and Qt's own for its standard dialogs and the command line, in
// that language. English keeps the texts as written, with its own plural
// forms ("1 part", "2 parts").
void installTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

// The languages the program speaks besides English, as "de", "pt_BR".
QStringList translatedLanguages();

} // namespace tintara
