// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MeasuredPaints.h"

#include "MeasuredPaintData.h"
#include "PigmentFit.h"

#include <memory>

namespace tintara {
namespace {

// Turns measured spectra into palettes of paints with fitted pigments. The first call of either
// public function fits every set into one static list, and later calls only read it. Each pigment
// carries its palette and entry names, the pair by which the lookup finds it again.
Paint measuredPaint(Pigment pigment, const std::string& palette, const std::string& name)
{
    pigment.measured = MeasuredSource{palette, name};
    // Taken from ks before the return moves the pigment away.
    const Colour colour = colourOfAbsorption(pigment.ks);
    return Paint{colour, name, DefaultStrength, std::make_shared<const Pigment>(std::move(pigment))};
}

std::vector<MeasuredPalette> fitPalettes()
{
    std::vector<MeasuredPalette> palettes;
    for (const MeasuredSetSpectra& set : measuredSetSpectra()) {
        MeasuredPalette palette{set.palette, {}};
        // The white goes in first, so a set without paints still yields an entry.
        palette.paints.push_back(measuredPaint(measuredWhite(set.white), palette.name, set.whiteName));
        for (const MeasuredPaintSpectra& p : set.paints)
            palette.paints.push_back(measuredPaint(
                measuredPigment(p.masstone, p.tint, set.white, p.paintParts, p.whiteParts), palette.name, p.name));
        palettes.push_back(std::move(palette));
    }
    return palettes;
}

} // namespace

const std::vector<MeasuredPalette>& measuredPalettes()
{
    // A local static is initialised once even when threads race here; the others wait for the fit.
    static const std::vector<MeasuredPalette> palettes = fitPalettes();
    return palettes;
}

PigmentPtr findMeasuredPigment(const MeasuredSource& source)
{
    for (const MeasuredPalette& palette : measuredPalettes())
        if (palette.name == source.palette)
            for (const Paint& paint : palette.paints)
                if (paint.name == source.entry)
                    return paint.pigment;
    return nullptr;
}

} // namespace tintara
