#include "ErrorBox.h"
#include "TerminationSignals.h"
#include "Unit1.h"

#include <QMessageBox>

#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // On Wayland the window is matched to its desktop entry, and so its icon and
    // name in the shell, by this identifier.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tintara.Tintara"));
    quitOnTerminationSignals(application);
    std::unique_ptr<tintara::TForm1> form;
    try {
        form = std::make_unique<tintara::TForm1>();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error"), ErrorBoxText(QString::fromUtf8(e.what())));
        return 1;
    }
    form->show();
    return application.exec();
}
