// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

class QuestionBox;
class QWidget;

namespace tintara {

// Asks over window before an existing file is replaced with `replacement`
// ("the new colour sample"); true to go on.
bool mayReplace(QuestionBox& question, QWidget* window, const QString& fileName, const QString& replacement);

} // namespace tintara
