// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaletteLoadText.h"

namespace tintara {

// Tests the two counts from special to general, so that the singular and empty cases are settled
// before a plural sentence is built.
std::string paletteLoadText(std::size_t paletteColours, std::size_t swatches)
{
    // Coming first, this also covers 0 colours for 0 swatches.
    if (paletteColours == swatches)
        return {};
    if (paletteColours == 0)
        return "The palette holds no colours";
    if (paletteColours == 1)
        return "Loaded 1 colour into the first swatch";
    const std::string colours = std::to_string(paletteColours);
    if (paletteColours < swatches)
        return "Loaded " + colours + " colours into the first " + colours + " swatches";
    // At least 2 colours remain here, so only the swatches can need the singular.
    if (swatches == 1)
        return "Loaded the first of " + colours + " colours";
    return "Loaded the first " + std::to_string(swatches) + " of " + colours + " colours";
}

} // namespace tintara
