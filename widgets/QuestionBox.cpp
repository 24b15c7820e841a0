// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "QuestionBox.h"

#include <QMessageBox>

namespace tintara {

bool QuestionBox::exec(QWidget* parent)
{
    // When answered() supplies an answer, it is returned and no box is shown.
    if (bool confirmed; answered(&confirmed))
        return confirmed;
    QMessageBox box(QMessageBox::Question, parent ? parent->window()->windowTitle() : QString(), m_text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Esc counts as the No button, so only Yes returns true.
    return box.exec() == QMessageBox::Yes;
}

} // namespace tintara
