// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "SampleSaving.h"

#include "ColourSample.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "ReplaceQuestion.h"

#include <QFile>
#include <QWidget>

namespace tintara {

SampleSaving::SampleSaving(QuestionBox& replaceQuestion, QWidget* window)
    : QObject(window), m_replaceQuestion(replaceQuestion), m_window(window), m_dialog(new SaveFileDialog(window))
{
    // In the order of SampleKind.
    m_dialog->setFilter(tr("JPEG sample") + QStringLiteral("|*.jpg;*.jpeg|") + tr("Exact PNG sample") +
                       QStringLiteral("|*.png"));
}

void SampleSaving::save(Colour colour)
{
    // The dialog is modal: the colour cannot change meanwhile.
    m_dialog->setFileName(QString::fromStdString(colourNumberText(colour)));
    // No to replacing a file goes back to the file dialog, the name still typed.
    std::string path;
    QString fileName;
    do {
        if (!m_dialog->exec(m_window))
            return;
        const SampleKind kind = m_dialog->selectedFilter() == 1 ? SampleKind::Png : SampleKind::Jpeg;
        path = sampleFileName(QFile::encodeName(m_dialog->fileName()).toStdString(), kind);
        if (path.empty())
            return; // a name that is only an extension names no file
        fileName = QFile::decodeName(QByteArray::fromStdString(path));
        m_dialog->setFileName(fileName);
    } while (!mayReplace(m_replaceQuestion, m_window, fileName, ReplacedBy::Sample));
    const Rgb rgb{static_cast<std::uint8_t>(redOf(colour)), static_cast<std::uint8_t>(greenOf(colour)),
                  static_cast<std::uint8_t>(blueOf(colour))};
    m_writer.write([path, rgb] { writeColourSample(path, rgb); }, [](const QString& message) { showErrorBox(message); });
}

} // namespace tintara
