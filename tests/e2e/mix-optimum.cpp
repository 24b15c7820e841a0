// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Prints, as RRGGBB, the colour of the exact optimum of the four paints for a
// target, or of the paints mixed in given shares, like light or like paint:
//   mix-optimum [--paint] PAINT1 PAINT2 PAINT3 PAINT4 TARGET
//   mix-optimum [--paint] --shares S1,S2,S3,S4 PAINT1 PAINT2 PAINT3 PAINT4
// or of the exact optimum of a paint box of plain colours:
//   mix-optimum --box PAINT... TARGET
#include "Mixing.h"
#include "PigmentSolver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    using namespace tintara;
    const auto colour = [](const char* hex) {
        const unsigned long v = std::strtoul(hex, nullptr, 16);
        return makeColour(static_cast<int>(v >> 16), static_cast<int>(v >> 8), static_cast<int>(v));
    };
    if (argc >= 4 && std::strcmp(argv[1], "--box") == 0) {
        std::vector<Paint> box;
        for (int i = 2; i + 1 < argc; ++i)
            box.push_back({colour(argv[i])});
        const std::optional<PaintBoxSolution> best = solvePaintBox(box, colour(argv[argc - 1]));
        if (!best)
            return 1;
        std::printf("%02X%02X%02X\n", redOf(best->mixed), greenOf(best->mixed), blueOf(best->mixed));
        return 0;
    }
    PaintSet paints;
    int at = 1;
    if (at < argc && std::strcmp(argv[at], "--paint") == 0) {
        paints.model = MixingModel::Paint;
        ++at;
    }
    std::optional<FourShares> shares;
    if (at + 1 < argc && std::strcmp(argv[at], "--shares") == 0) {
        FourShares s{};
        if (std::sscanf(argv[at + 1], "%d,%d,%d,%d", &s[0], &s[1], &s[2], &s[3]) != 4)
            return 2;
        shares = s;
        at += 2;
    }
    if (argc - at != (shares ? 4 : 5)) {
        std::fprintf(stderr, "usage: %s [--paint] [--shares S1,S2,S3,S4] PAINT1 PAINT2 PAINT3 PAINT4 [TARGET] (RRGGBB)\n",
                     argv[0]);
        return 2;
    }
    for (int k = 0; k < 4; ++k)
        paints.colours[k] = colour(argv[at + k]);
    Colour mixed = 0;
    if (shares) {
        mixed = mixShares(paints, *shares);
    } else {
        const std::optional<MixSolution> best = solveMixture(paints, colour(argv[at + 4]));
        if (!best)
            return 1;
        mixed = best->mixed;
    }
    std::printf("%02X%02X%02X\n", redOf(mixed), greenOf(mixed), blueOf(mixed));
    return 0;
}
