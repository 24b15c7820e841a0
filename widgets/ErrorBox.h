#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

// The text shown for an error message: a full stop is appended when the last
// character's code lies above that of the full stop.
QString ErrorBoxText(const QString& message);

// The error box's title: the executable's name without folder and extension,
// its first character as it is and the rest in lower case.
QString ErrorBoxTitle(const QString& executablePath);

// Shows the error box (OK button, error icon) for a message.
void ShowErrorBox(const QString& message);

// Tests see the boxes instead of showing them: the presenter gets title and text.
using TErrorBoxPresenter = std::function<void(const QString& title, const QString& text)>;
void SetErrorBoxPresenter(TErrorBoxPresenter presenter);
TErrorBoxPresenter ErrorBoxPresenter();

// Runs an event handler; an exception that leaves it ends the handler and is
// shown in the error box, and the program goes on. Nothing unwinds into Qt.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}

// The application object: an exception escaping any event's delivery is shown
// in the error box instead of unwinding through the event loop.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
