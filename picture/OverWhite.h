// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <cstddef>
#include <cstdint>

namespace tintara {

// Composites pixels with a last alpha channel over white, in place, leaving
// only the colour channels packed at the start of the buffer. Alpha is
// straight (not premultiplied); maxSample is 255 or 65535.
template <typename Sample>
void compositeOverWhite(Sample* pixels, std::size_t count, int colourChannels, std::uint32_t maxSample)
{
    const Sample* in = pixels;
    Sample* out = pixels;
    const std::uint32_t half = maxSample / 2;
    for (std::size_t i = 0; i < count; ++i, in += colourChannels + 1, out += colourChannels) {
        const std::uint32_t alpha = in[colourChannels];
        const std::uint32_t white = maxSample * (maxSample - alpha);
        for (int k = 0; k < colourChannels; ++k)
            out[k] = static_cast<Sample>((in[k] * alpha + white + half) / maxSample);
    }
}

} // namespace tintara
