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
    {
        SetErrorBoxPresenter([this](const QString& title, const QString& text) { Boxes.push_back({title, text}); });
    }
    ~TErrorBoxRecorder() { SetErrorBoxPresenter(nullptr); }
    TErrorBoxRecorder(const TErrorBoxRecorder&) = delete;
    TErrorBoxRecorder& operator=(const TErrorBoxRecorder&) = delete;

    std::vector<TShownBox> Boxes;
};

} // namespace tintara::testing_support
