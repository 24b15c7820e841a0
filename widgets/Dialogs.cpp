#include "Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

bool TColorDialog::Execute(QWidget* parent)
{
    if (Executor)
        return Executor(*this);
    QColorDialog dialog(Color, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog); // its custom colours are always shown
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Color = dialog.currentColor();
    return true;
}

QStringList NameFiltersOf(const QString& filter)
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
void StartFrom(QFileDialog& dialog, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    if (info.isAbsolute() || fileName.contains(QLatin1Char('/')))
        dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

} // namespace

bool TOpenDialog::Execute(QWidget* parent)
{
    if (Executor)
        return Executor(*this);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a name that does not exist is returned too
    const QStringList filters = NameFiltersOf(Filter);
    // The combo shows each entry's own text; Qt's patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    StartFrom(dialog, FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

bool TSaveDialog::Execute(QWidget* parent)
{
    if (Executor)
        return Executor(*this);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    StartFrom(dialog, FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
