// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <array>

namespace tintara {

// The sRGB transfer curve, both ways, on channels from 0 to 1: the light a
// channel value stands for, and back. Values beyond 0..1 keep their sign.
double srgbDecoded(double encoded);
double srgbEncoded(double linear);

// srgbDecoded of each 8-bit channel value v / 255.
const std::array<double, 256>& linearOfChannels();

} // namespace tintara
