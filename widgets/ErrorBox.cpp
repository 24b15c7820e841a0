#include "ErrorBox.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

TErrorBoxPresenter& Presenter()
{
    static TErrorBoxPresenter presenter;
    return presenter;
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ErrorBoxTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void ShowErrorBox(const QString& message)
{
    const QString title = ErrorBoxTitle(QCoreApplication::applicationFilePath());
    const QString text = ErrorBoxText(message);
    if (Presenter()) {
        Presenter()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

void SetErrorBoxPresenter(TErrorBoxPresenter presenter)
{
    Presenter() = std::move(presenter);
}

TErrorBoxPresenter ErrorBoxPresenter()
{
    return Presenter();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
