// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "DifferenceVerdict.h"

#include "MixSolver.h"

#include <array>
#include <charconv>

namespace tintara {
namespace {

struct Band {
    long long belowTenths; // the shown ΔE in tenths is below this
    DifferenceBand band;
};

constexpr std::array<Band, 3> Bands = {{{10, DifferenceBand::NotVisible},
                                        {23, DifferenceBand::HardlyVisible},
                                        {static_cast<long long>(FarDifference * 10), DifferenceBand::Visible}}};

} // namespace

DifferenceVerdict differenceVerdict(double deltaE, bool withinReach)
{
    // The words follow the value shown, so the band is read off the tenths as
    // printed: to_chars rounds the double itself, where deltaE * 10 would round twice.
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), deltaE, std::chars_format::fixed, 1);
    long long tenths = 0;
    for (const char* ch = buffer.data(); ch != written.ptr; ++ch)
        if (*ch >= '0' && *ch <= '9')
            tenths = tenths * 10 + (*ch - '0');
    DifferenceBand band = DifferenceBand::Far;
    for (const Band& b : Bands)
        if (tenths < b.belowTenths) {
            band = b.band;
            break;
        }
    return {tenths, band, !withinReach && band != DifferenceBand::NotVisible};
}

} // namespace tintara
