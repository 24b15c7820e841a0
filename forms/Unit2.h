#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace tintara {

// The help window: a read-only text on how to use the program, "Exit", and
// "Visit Web Site", which asks the desktop to open the product's web page.
// It frees itself when it is closed.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner);

    // The product's web page, a build setting.
    static QUrl WebSiteAddress();

    // How an address reaches the user's browser; tests put a recorder here.
    // By default the desktop opens it, without a shell and without waiting.
    static std::function<void(const QUrl&)>& UrlOpener();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* but1 = nullptr;
    QPushButton* But2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void but1Click();
    void But2Click();
};

// The text of the help window, line by line.
QString HelpText();

} // namespace tintara
