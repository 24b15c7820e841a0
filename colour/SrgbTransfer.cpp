// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "SrgbTransfer.h"

#include <cmath>

namespace tintara {

// Converts channels between sRGB encoding and linear light, working on the magnitude and putting
// the sign back, and keeps the 8-bit decodings in a table.
double srgbDecoded(double encoded)
{
    const double magnitude = std::abs(encoded);
    const double linear = magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

double srgbEncoded(double linear)
{
    const double magnitude = std::abs(linear);
    const double encoded = magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

const std::array<double, 256>& linearOfChannels()
{
    // Filled on the first call, once even if threads meet here; later calls return the same array.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[v] = srgbDecoded(v / 255.0);
        return t;
    }();
    return table;
}

} // namespace tintara
