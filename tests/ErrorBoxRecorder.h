// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ErrorBox.h"

#include <vector>

namespace tintara::testing_support {

struct ShownBox {
    QString title;
    QString text;
};

// Records the error boxes shown while it lives, instead of showing them.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder()
        : m_previous(errorBoxPresenter())
    {
        setErrorBoxPresenter([this](const QString& title, const QString& text) { boxes.push_back({title, text}); });
    }
    ~ErrorBoxRecorder() { setErrorBoxPresenter(m_previous); }
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    std::vector<ShownBox> boxes;

private:
    ErrorBoxPresenter m_previous;
};

} // namespace tintara::testing_support
