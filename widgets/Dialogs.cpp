// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace tintara {

bool ColourDialog::exec(QWidget* parent)
{
    if (bool confirmed; answered(&confirmed))
        return confirmed;
    QColorDialog dialog(m_colour, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog); // its custom colours are always shown
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_colour = dialog.currentColor();
    return true;
}

QStringList nameFiltersOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return result;
}

namespace {

// Starts the dialog from the folder and name of the last file.
void startFrom(QFileDialog& dialog, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    if (info.isAbsolute() || fileName.contains(QLatin1Char('/')))
        dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

} // namespace

bool OpenFileDialog::exec(QWidget* parent)
{
    if (bool confirmed; answered(&confirmed))
        return confirmed;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a name that does not exist is returned too
    const QStringList filters = nameFiltersOf(m_filter);
    // The combo shows each entry's own text; Qt's patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (m_filterIndex >= 1 && m_filterIndex <= filters.size())
        dialog.selectNameFilter(filters[m_filterIndex - 1]);
    startFrom(dialog, m_fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_fileName = dialog.selectedFiles().constFirst();
    m_filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

bool SaveFileDialog::exec(QWidget* parent)
{
    if (bool confirmed; answered(&confirmed))
        return confirmed;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFiltersOf(m_filter);
    if (!filters.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(m_selectedFilter, filters.constFirst()));
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    startFrom(dialog, m_fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    m_fileName = dialog.selectedFiles().constFirst();
    m_selectedFilter = std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()));
    return true;
}

} // namespace tintara
