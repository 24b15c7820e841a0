// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureFit.h"

#include <cmath>

namespace tintara {
namespace {

// The nearest integer, ties to even: the default rounding mode, which this
// program never changes.
int nearest(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

FitRect fitPicture(int w, int h, int vw, int vh)
{
    if (h < w) {
        const double ratio = static_cast<double>(w) / h;
        const int height = nearest(vw / ratio);
        return {0, (vh - height) / 2, vw, height};
    }
    const double ratio = static_cast<double>(h) / w;
    const int width = nearest(vh / ratio);
    return {(vw - width) / 2, 0, width, vh};
}

} // namespace tintara
