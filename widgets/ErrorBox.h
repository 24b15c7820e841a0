// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tintara {

// The text shown for an error message: a full stop is appended when the last
// character's code lies above that of the full stop.
QString errorBoxText(const QString& message);

// The error box's title: the executable's name without folder and extension,
// its first character as it is and the rest in lower case.
QString errorBoxTitle(const QString& executablePath);

// Shows the error box (OK button, error icon) for a message.
void showErrorBox(const QString& message);

// The same box with the information icon, for what the user should know that is no error.
void showInformationBox(const QString& message);

// Tests see the boxes instead of showing them: the presenter gets title and text.
using ErrorBoxPresenter = std::function<void(const QString& title, const QString& text)>;
void setErrorBoxPresenter(ErrorBoxPresenter presenter);
ErrorBoxPresenter errorBoxPresenter();

// Runs an event handler; an exception that leaves it ends the handler and is
// shown in the error box, and the program goes on. Nothing unwinds into Qt.
template <typename Handler>
void runHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}

} // namespace tintara
