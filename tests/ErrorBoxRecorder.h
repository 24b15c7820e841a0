#pragma once

#include "ErrorBox.h"

#include <vector>

namespace tintara::testing_support {

struct TShownBox {
    QString Title;
    QString Text;
};

// Records the error boxes shown while it lives, instead of showing them.
class TErrorBoxRecorder {
public:
    TErrorBoxRecorder()
        : previous_(ErrorBoxPresenter())
    {
        SetErrorBoxPresenter([this](const QString& title, const QString& text) { Boxes.push_back({title, text}); });
    }
    ~TErrorBoxRecorder() { SetErrorBoxPresenter(previous_); }
    TErrorBoxRecorder(const TErrorBoxRecorder&) = delete;
    TErrorBoxRecorder& operator=(const TErrorBoxRecorder&) = delete;

    std::vector<TShownBox> Boxes;

private:
    TErrorBoxPresenter previous_;
};

} // namespace tintara::testing_support
