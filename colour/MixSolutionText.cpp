// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixSolutionText.h"

#include <array>
#include <charconv>

namespace tintara {
namespace {

struct Band {
    long long belowTenths; // the shown ΔE in tenths is below this
    const char* words;
};

constexpr std::array<Band, 3> Bands = {
    {{10, "not visible"}, {23, "hardly visible"}, {static_cast<long long>(FarDifference * 10), "visible"}}};
constexpr const char* Beyond = "far";

} // namespace

std::string mixSolutionText(const MixSolution& solution)
{
    return differenceText(solution.deltaE, solution.withinReach);
}

std::string differenceText(double deltaE, bool withinReach)
{
    // to_chars, unlike printf, never takes the decimal comma of the user's locale.
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), deltaE, std::chars_format::fixed, 1);
    const std::string shown(buffer.data(), written.ptr);

    long long tenths = 0;
    for (char ch : shown)
        if (ch >= '0' && ch <= '9')
            tenths = tenths * 10 + (ch - '0');
    const char* words = Beyond;
    for (const Band& band : Bands)
        if (tenths < band.belowTenths) {
            words = band.words;
            break;
        }
    std::string text = "\u0394E " + shown + ", " + words;
    if (!withinReach && words != Bands.front().words)
        text += ": outside what these paints can mix";
    return text;
}

} // namespace tintara
