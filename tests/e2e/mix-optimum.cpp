// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Prints the colour of the exact optimum of the four paints for a target:
// mix-optimum PAINT1 PAINT2 PAINT3 PAINT4 TARGET, each as RRGGBB.
#include "MixSolver.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PAINT1 PAINT2 PAINT3 PAINT4 TARGET (RRGGBB)\n", argv[0]);
        return 2;
    }
    const auto colour = [](const char* hex) {
        const unsigned long v = std::strtoul(hex, nullptr, 16);
        return tintara::makeColour(static_cast<int>(v >> 16), static_cast<int>(v >> 8), static_cast<int>(v));
    };
    const tintara::FourPaints paints{colour(argv[1]), colour(argv[2]), colour(argv[3]), colour(argv[4])};
    const std::optional<tintara::MixSolution> best = tintara::solveMix(paints, colour(argv[5]));
    if (!best)
        return 1;
    std::printf("%02X%02X%02X\n", tintara::redOf(best->mixed), tintara::greenOf(best->mixed),
                tintara::blueOf(best->mixed));
    return 0;
}
