// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourEntryDialog.h"

#include "ColourWords.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tintara {

ColourEntryDialog::ColourEntryDialog(QWidget* parent)
    : QDialog(parent), m_input(new QLineEdit(this)), m_reason(new QLabel(this))
{
    setWindowTitle(tr("Enter colour"));
    auto* prompt = new QLabel(tr("&Colour (#RRGGBB, rgb(), hsl() or a name):"), this);
    prompt->setBuddy(m_input);
    m_input->setAccessibleName(tr("Colour"));
    m_reason->setAccessibleName(tr("Why the colour is refused"));
    m_reason->setWordWrap(true);
    m_reason->hide();
    // OK is the default button: Return takes the colour.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ColourEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ColourEntryDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_input);
    layout->addWidget(m_reason);
    layout->addWidget(buttons);
    connect(m_input, &QLineEdit::textEdited, m_reason, &QLabel::hide);
}

void ColourEntryDialog::accept()
{
    const ColourTextResult result = parseColourText(m_input->text().toStdString());
    if (!result.colour) {
        m_reason->setText(refusalText(result));
        m_reason->show();
        m_input->selectAll();
        return;
    }
    QDialog::accept();
    emit colourEntered(*result.colour);
}

} // namespace tintara
