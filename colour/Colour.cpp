// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "Colour.h"

#include <cmath>

namespace tintara {

long long roundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    auto result = static_cast<long long>(below);
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

std::string colourNumberText(Colour c)
{
    return std::to_string(static_cast<std::int64_t>(c));
}

} // namespace tintara
