// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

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
// shown in the error box, and the program goes on. Nothing unwinds into Qt,
// whose libraries are built without exceptions: unwinding through them would
// skip their clean-up (leaked events, dangling guarded pointers).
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

// A handler as Qt calls it (a slot, a menu entry, a shortcut), run through
// runHandler. Callable with as many of a signal's arguments as the handler
// takes, so that connect() counts them as it would for the handler itself.
template <typename Handler>
class Guarded {
public:
    explicit Guarded(Handler handler) : m_handler(std::move(handler)) {}

    template <typename... Arguments>
    auto operator()(Arguments&&... arguments) const noexcept
        -> decltype(std::declval<const Handler&>()(std::forward<Arguments>(arguments)...), void())
    {
        runHandler([&] { m_handler(std::forward<Arguments>(arguments)...); });
    }

private:
    Handler m_handler;
};

template <typename Handler>
Guarded<std::decay_t<Handler>> guarded(Handler&& handler)
{
    return Guarded<std::decay_t<Handler>>(std::forward<Handler>(handler));
}

} // namespace tintara
