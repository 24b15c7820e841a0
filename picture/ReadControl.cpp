// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ReadControl.h"

#include <QCoreApplication>
#include <QLocale>

namespace tintara {

namespace {

// The name as a message shows it: a NUL, which would end the text, written out.
QString shownName(const QString& fileName)
{
    return QString(fileName).replace(QChar(0), QStringLiteral("%00"));
}

QString tooLargeText(const QString& fileName, PictureLimit exceeded, qint64 limit)
{
    const QLocale locale;
    switch (exceeded) {
    case PictureLimit::Pixels:
        return QCoreApplication::translate("PictureError",
                                           "The picture \"%1\" is too large to open: it has more than %2 million pixels.")
            .arg(shownName(fileName), locale.toString(limit / 1000000));
    case PictureLimit::Side:
        return QCoreApplication::translate("PictureError",
                                           "The picture \"%1\" is too large to open: a side is longer than %2 pixels.")
            .arg(shownName(fileName), locale.toString(limit));
    case PictureLimit::Bytes: break;
    }
    return QCoreApplication::translate("PictureError", "The picture \"%1\" is too large to open: it takes more than %2 MB.")
        .arg(shownName(fileName), locale.toString(limit >> 20));
}

} // namespace

PictureError::PictureError(const QString& fileName)
    : std::runtime_error(QCoreApplication::translate("PictureError", "The file \"%1\" could not be opened as a picture.")
                             .arg(shownName(fileName))
                             .toStdString())
{
}

PictureError::PictureError(const QString& fileName, PictureLimit exceeded, qint64 limit)
    : std::runtime_error(tooLargeText(fileName, exceeded, limit).toStdString())
{
}

} // namespace tintara
