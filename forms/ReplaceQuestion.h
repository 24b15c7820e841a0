// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

class QWidget;

namespace tintara {

class QuestionBox;
// Asks over window before an existing file is replaced with `replacement`
// ("the new colour sample"); true to go on.
bool mayReplace(QuestionBox& question, QWidget* window, const QString& fileName, const QString& replacement);

} // namespace tintara
