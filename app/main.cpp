// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Application.h"
#include "ErrorBox.h"
#include "KeptColoursFile.h"
#include "MainWindow.h"
#include "TerminationSignals.h"

#include <QMessageBox>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // On Wayland the window is matched to its desktop entry, and so its icon and
    // name in the shell, by this identifier.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tintara.Tintara"));
    quitOnTerminationSignals(application);
    std::unique_ptr<tintara::MainWindow> form;
    try {
        form = std::make_unique<tintara::MainWindow>();
        form->keepColoursIn(tintara::KeptColoursFile::defaultFolder());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error"), errorBoxText(QString::fromUtf8(e.what())));
        return 1;
    }
    form->show();
    return application.exec();
}
