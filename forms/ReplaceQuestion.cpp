// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ReplaceQuestion.h"

#include "QuestionBox.h"

#include <QDir>
#include <QFileInfo>

namespace tintara {

bool mayReplace(QuestionBox& question, QWidget* window, const QString& fileName, const QString& replacement)
{
    // A folder of that name is not a file to lose: writing it reports the error.
    const QFileInfo existing(fileName);
    if (!existing.exists() || existing.isDir())
        return true;
    question.setText(QStringLiteral("A file named \"%1\" already exists. Replace it with %2?")
                         .arg(QDir::cleanPath(existing.absoluteFilePath()), replacement));
    return question.exec(window);
}

} // namespace tintara
