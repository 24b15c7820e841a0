// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Mix from the paint box, in one run: boxes of the first 12 and the first 24
// measured paints, 20 random targets each (fixed seed), on every core.
// Goals: the worst of the 20 under 3 s with 12 paints, under 10 s with 24.
// Against the reference, a plain scan of every choice of one to four paints
// at every share on a small grid, which the search on the same grid must
// agree with and beat in time.
// Usage: paint-box-bench [TARGETS] [GRID]
#include "MeasuredPaints.h"
#include "PigmentSolver.h"
#include "SolverGrid.h"
#include "Timing.h"
#include "colour/ShareScan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace tintara;

std::vector<Paint> MeasuredBox(std::size_t size)
{
    std::vector<Paint> box;
    for (const MeasuredPalette& palette : measuredPalettes())
        for (const Paint& paint : palette.paints)
            if (box.size() < size)
                box.push_back(paint);
    return box;
}

} // namespace

int main(int argc, char** argv)
{
    const int targetCount = argc > 1 ? std::atoi(argv[1]) : 20;
    const int grid = argc > 2 ? std::atoi(argv[2]) : 5;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const unsigned threads = std::thread::hardware_concurrency();
    std::printf("threads: %u\n", threads);
    std::mt19937 random(20264);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<Colour> targets;
    for (int i = 0; i < targetCount; ++i) {
        const int r = channel(random), g = channel(random), b = channel(random);
        targets.push_back(makeColour(r, g, b));
    }
    bool met = true, same = true;
    for (const auto& [size, goal] : {std::pair{12, 3.0}, std::pair{24, 10.0}}) {
        const std::vector<Paint> box = MeasuredBox(static_cast<std::size_t>(size));
        std::vector<double> times;
        for (Colour target : targets) {
            std::optional<PaintBoxSolution> solved;
            times.push_back(Seconds([&] { solved = solvePaintBox(box, target); }));
            std::printf("  %zu paints, target #%06X: %.3f s, %d paints, dE %.3f\n", box.size(),
                        static_cast<unsigned>(redOf(target) << 16 | greenOf(target) << 8 | blueOf(target)), times.back(),
                        solved ? solved->count : 0, solved ? solved->deltaE : -1.0);
        }
        const double worst = *std::max_element(times.begin(), times.end());
        std::printf("%zu paints: median %.3f s, worst %.3f s (goal < %.0f s): %s\n", box.size(), Median(times), worst,
                    goal, worst < goal ? "met" : "NOT met");
        met = met && worst < goal;

        // The reference on the small grid, three targets.
        for (int i = 0; i < 3 && i < targetCount; ++i) {
            BoxScanKey plain;
            std::optional<PaintBoxSolution> solved;
            const double scan = Seconds([&] { plain = scanEveryChoice(box, targets[static_cast<std::size_t>(i)], grid, static_cast<int>(threads)); });
            const double search = Seconds([&] { solved = solvePaintBoxOnGrid(grid, box, targets[static_cast<std::size_t>(i)]); });
            std::vector<int> paints, shares;
            for (int k = 0; solved && k < solved->count; ++k) {
                paints.push_back(solved->paints[static_cast<std::size_t>(k)]);
                shares.push_back(solved->shares[static_cast<std::size_t>(k)]);
            }
            const bool agree = solved && std::get<0>(plain) == solved->deltaE && std::get<3>(plain) == paints &&
                               std::get<4>(plain) == shares;
            same = same && agree;
            std::printf("  shares 0 to %d: plain scan %.2f s, search %.3f s, %s\n", grid, scan, search,
                        agree ? "same answer" : "ANSWERS DIFFER");
        }
    }
    std::printf("answers equal to the plain scan: %s\n", same ? "yes" : "NO");
    return met && same ? 0 : 1;
}
