// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tintara {

namespace {

ErrorBoxPresenter& Presenter()
{
    // Built on the first call, so a presenter can be set even while other static objects are still
    // being initialised.
    static ErrorBoxPresenter presenter;
    return presenter;
}

} // namespace

QString errorBoxText(const QString& message)
{
    // Letters and digits lie above the full stop, so "Disk full" gains one, while "Done." and
    // "Stop!" stay as they are.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString errorBoxTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty())
        return name;
    // PAINTER.exe gives Painter. completeBaseName() cuts only at the last dot, so My.Tool.exe
    // gives My.tool.
    return name.left(1) + name.mid(1).toLower();
}

namespace {

void present(QMessageBox::Icon icon, const QString& message)
{
    const QString title = errorBoxTitle(QCoreApplication::applicationFilePath());
    const QString text = errorBoxText(message);
    if (Presenter()) {
        Presenter()(title, text);
        return;
    }
    // Without a presenter, exec() holds the caller until the user dismisses the box.
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void showErrorBox(const QString& message)
{
    present(QMessageBox::Critical, message);
}

void showInformationBox(const QString& message)
{
    present(QMessageBox::Information, message);
}

void setErrorBoxPresenter(ErrorBoxPresenter presenter)
{
    // An empty function brings the message box back, as present() tests the presenter before
    // calling it.
    Presenter() = std::move(presenter);
}

ErrorBoxPresenter errorBoxPresenter()
{
    return Presenter();
}

} // namespace tintara
