// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ErrorBox.h"
#include "KeptColoursFile.h"
#include "MainWindow.h"
#include "ReadingPool.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <fontconfig/fontconfig.h>

#include <exception>
#include <memory>
#include <thread>

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration and font caches when Qt first asks
    // for a font, about a third of the work before the window shows. It reads
    // them on the second core while Qt connects to the display.
    std::jthread fontconfig([] { FcInit(); });
    QApplication application(argc, argv);
    fontconfig.join();
    // On Wayland the window is matched to its desktop entry, and so its icon and
    // name in the shell, by this identifier.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tintara.Tintara"));
    quitOnTerminationSignals(application);
    // A file manager's "Open with" passes a picture's path or address.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Compose colours, mix paints and pick colours from photos."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("picture"),
                                    QStringLiteral("A picture to show: a file or a file: address."),
                                    QStringLiteral("[picture]"));
    arguments.process(application);
    std::unique_ptr<tintara::MainWindow> form;
    try {
        form = std::make_unique<tintara::MainWindow>();
        form->keepColoursIn(tintara::KeptColoursFile::defaultFolder());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error"), tintara::errorBoxText(QString::fromUtf8(e.what())));
        return 1;
    }
    form->show();
    QList<QUrl> pictures;
    for (const QString& argument : arguments.positionalArguments())
        pictures << QUrl::fromUserInput(argument, QDir::currentPath(), QUrl::AssumeLocalFile);
    // Taken as a drop is, from the event loop: what it cannot show is reported the same way.
    QTimer::singleShot(0, form.get(), tintara::guarded([&form, pictures] { form->openFiles(pictures); }));
    const int code = application.exec();
    // A read stopped just before quitting may have left work running: it ends
    // before the application does, with the window already gone.
    form.reset();
    tintara::finishPictureReads();
    return code;
}
