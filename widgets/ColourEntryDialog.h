// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tintara {

// A small input for a colour typed as text (#RGB, #RRGGBB, rgb(), hsl(), a
// CSS name). OK or Return takes it; a text that names no colour is refused in
// place with the reason, and nothing else happens; Cancel or Esc closes it.
class ColourEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColourEntryDialog(QWidget* parent = nullptr);

    QLineEdit* input() const { return m_input; }
    QLabel* reason() const { return m_reason; }

    void accept() override;

signals:
    void colourEntered(tintara::Colour colour);

private:
    QLineEdit* m_input;
    QLabel* m_reason;
};

} // namespace tintara
