// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ReadControl.h"

namespace tintara {

PictureError::PictureError(const QString& fileName)
    : std::runtime_error(QStringLiteral("The file \"%1\" could not be opened as a picture.")
                             .arg(QString(fileName).replace(QChar(0), QStringLiteral("%00")))
                             .toStdString())
{
}

} // namespace tintara
