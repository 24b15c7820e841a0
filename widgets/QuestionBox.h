// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Dialogs.h"

#include <QString>

namespace tintara {

// A question answered Yes or No, No being the default: Enter and Esc answer
// No, Alt+Y answers Yes. It keeps its text between showings, and a test
// answers it through setAnswerer() like the dialogs.
class QuestionBox : public AnswerableDialog<QuestionBox> {
    Q_OBJECT
public:
    explicit QuestionBox(QObject* parent = nullptr) : AnswerableDialog(parent) {}

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    // Shows the question modally over parent, titled like its window; true for Yes.
    bool exec(QWidget* parent);

private:
    QString m_text;
};

} // namespace tintara
