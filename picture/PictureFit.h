// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

namespace tintara {

// Where a picture of w x h pixels is drawn in a view of vw x vh: its own
// orientation decides the side it fills (landscape the width, portrait and
// square the height), the other side keeps its proportion, rounded to the
// nearest integer with ties to even, and it is centred across by halving,
// which truncates toward zero. The rectangle may stick out of the view.
struct FitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const FitRect&, const FitRect&) = default;
};

// w and h must be positive.
FitRect fitPicture(int w, int h, int vw, int vh);

} // namespace tintara
