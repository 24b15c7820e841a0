// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ErrorBox.h"
#include "InstanceBus.h"
#include "KeptColoursFile.h"
#include "MainWindow.h"
#include "ReadingPool.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>

namespace {

// The command line: "Open with" in a file manager passes a picture's path or address.
void describeArguments(QCommandLineParser& arguments)
{
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Compose colours, mix paints and pick colours from photos."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("picture"),
                                    QCoreApplication::translate("main", "A picture to show: a file or a file: address."),
                                    QCoreApplication::translate("main", "[picture]"));
}

// Whether the command line asks only to be told about the program, which
// needs no display.
bool asksForTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tintara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTARA_VERSION));
}

} // namespace

int main(int argc, char** argv)
{
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication application(argc, argv);
        setIdentity();
        tintara::installTranslations(application);
        QCommandLineParser arguments;
        describeArguments(arguments);
        arguments.process(application); // prints and exits
        return 0;
    }
    // Fontconfig reads its configuration and font caches when Qt first asks
    // for a font, about a third of the work before the window shows. It reads
    // them on the second core while Qt connects to the display.
    std::jthread fontconfig([] { FcInit(); });
    QApplication application(argc, argv);
    fontconfig.join();
    setIdentity();
    tintara::installTranslations(application);
    // On Wayland the window is matched to its desktop entry, and so its icon and
    // name in the shell, by this identifier.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tintara.Tintara"));
    quitOnTerminationSignals(application);
    // A file-size limit (ulimit -f) makes a write fail with EFBIG, reported
    // like a full disk, instead of ending the program where it stands.
    std::signal(SIGXFSZ, SIG_IGN);
    QCommandLineParser arguments;
    describeArguments(arguments);
    arguments.process(application);
    // The picture named on the command line, as an address that means the same from another folder.
    const QStringList named = arguments.positionalArguments();
    const QUrl picture = named.isEmpty() ? QUrl()
                                         : QUrl::fromUserInput(named.constFirst(), QDir::currentPath(),
                                                               QUrl::AssumeLocalFile);
    tintara::InstanceBus instances;
    if (instances.handedOver(picture.toString()))
        return 0; // the running window took it
    std::unique_ptr<tintara::MainWindow> form;
    try {
        form = std::make_unique<tintara::MainWindow>();
        form->keepColoursIn(tintara::KeptColoursFile::defaultFolder());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Application Error"),
                              tintara::errorBoxText(QString::fromUtf8(e.what())));
        return 1;
    }
    form->show();
    // Opened from the event loop, once the window shows: what it cannot show is reported there.
    if (!picture.isEmpty())
        QTimer::singleShot(0, form.get(), tintara::guarded([&form, picture] { form->openNamedFile(picture); }));
    // A later start comes here: the window comes forward with its picture.
    QObject::connect(&instances, &tintara::InstanceBus::openRequested, form.get(),
                     tintara::guarded([&form](const QString& address) {
                         form->showNormal();
                         form->raise();
                         form->activateWindow();
                         if (!address.isEmpty())
                             form->openNamedFile(QUrl(address));
                     }));
    const int code = application.exec();
    // A read stopped just before quitting may have left work running: it ends
    // before the application does, with the window already gone.
    form.reset();
    tintara::finishPictureReads();
    return code;
}
