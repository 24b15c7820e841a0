// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ReadControl.h"

#include <QCoreApplication>

namespace tintara {

PictureError::PictureError(const QString& fileName)
    : std::runtime_error(QCoreApplication::translate("PictureError", "The file \"%1\" could not be opened as a picture.")
                             .arg(QString(fileName).replace(QChar(0), QStringLiteral("%00")))
                             .toStdString())
{
}

} // namespace tintara
