// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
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
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* owner);

    // The product's web page, a build setting.
    static QUrl webSiteAddress();

    // How an address reaches the user's browser; tests put a recorder here.
    // By default the desktop opens it, without a shell and without waiting.
    // False when no browser could be started.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);
    static UrlOpener urlOpener();

    QPlainTextEdit* helpText() const { return m_text; }
    QPushButton* exitButton() const { return m_exitButton; }
    QPushButton* webSiteButton() const { return m_webSiteButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void visitWebSite();

    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_exitButton = nullptr;
    QPushButton* m_webSiteButton = nullptr;
};

// The text of the help window, line by line.
QString helpText();

} // namespace tintara
