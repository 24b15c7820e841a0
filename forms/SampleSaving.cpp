// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "SampleSaving.h"

#include "ColourSample.h"
#include "Dialogs.h"
#include "ReplaceQuestion.h"

#include <QFile>
#include <QWidget>

namespace tintara {

SampleSaving::SampleSaving(QuestionBox& replaceQuestion, QWidget* window)
    : QObject(window), m_replaceQuestion(replaceQuestion), m_window(window), m_dialog(new SaveFileDialog(window))
{
}

void SampleSaving::save(Colour colour)
{
    // The dialog is modal: the colour cannot change meanwhile.
    m_dialog->setFileName(QString::fromStdString(colourNumberText(colour)));
    if (!m_dialog->exec(m_window))
        return;
    const std::string path = sampleFileName(QFile::encodeName(m_dialog->fileName()).toStdString());
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(path));
    m_dialog->setFileName(fileName);
    if (!mayReplace(m_replaceQuestion, m_window, fileName, QStringLiteral("the new colour sample")))
        return;
    writeColourSample(path, {static_cast<std::uint8_t>(redOf(colour)), static_cast<std::uint8_t>(greenOf(colour)),
                             static_cast<std::uint8_t>(blueOf(colour))});
}

} // namespace tintara
