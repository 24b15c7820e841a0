// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Mix from the paint box on small grids of shares, by the same search it runs
// on 0 to 100, against a scan of every choice of one to four paints at every
// share: random boxes of plain, strong and weak, measured and repeated paints,
// targets mixed from the box, near such mixtures and anywhere.
#include "ColourText.h"
#include "MeasuredPaints.h"
#include "ShareScan.h"
#include "SolverGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tintara {
namespace {

// Builds a random paint box and target from each seed, solves it on one, two and three threads,
// and demands exactly the answer of a full scan. A BoxCase carries the same box, target and
// largest share to both sides. The solver's answer is rewritten as a BoxScanKey, so that
// difference, number of paints, total, paints and shares are compared at once. A mismatch is
// reported with its seed, from which randomBox makes the same case again.
struct BoxCase {
    int maxShare = 0;
    std::vector<Paint> box;
    Colour target = 0;
};

BoxCase randomBox(std::uint32_t seed)
{
    std::mt19937 random(seed);
    // Takes the generator's raw output modulo n, since the standard fixes the numbers of mt19937
    // but not those of its distributions: a seed gives the same draws with every standard library.
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    const auto colour = [&] {
        // Drawn in separate declarators because the order in which function arguments are
        // evaluated is unspecified, and a seed must give one colour.
        const int r = below(256), g = below(256), b = below(256);
        return makeColour(r, g, b);
    };
    std::vector<Paint> measured;
    for (const MeasuredPalette& palette : measuredPalettes())
        measured.insert(measured.end(), palette.paints.begin(), palette.paints.end());

    BoxCase c;
    c.maxShare = 3 + below(3);
    const int size = 1 + below(7);
    for (int i = 0; i < size; ++i) {
        Paint paint;
        switch (below(4)) {
        case 0:
            paint = measured[static_cast<std::size_t>(below(static_cast<int>(measured.size())))];
            break;
        case 1: // a paint twice: its mixtures come out of more than one choice
            if (!c.box.empty()) {
                paint = c.box[static_cast<std::size_t>(below(static_cast<int>(c.box.size())))];
                break;
            }
            // The first paint has nothing to repeat, so it gets a fresh colour instead.
            [[fallthrough]];
        default:
            paint.colour = colour();
            // Half of these paints have strength 1; the others are spread evenly in the logarithm,
            // so weak and strong come equally often: a draw of 0 gives MinStrength, 500 the
            // geometric mean of the limits, 1000 MaxStrength.
            paint.strength = below(2) ? 1 : MinStrength * std::pow(MaxStrength / MinStrength, below(1001) / 1000.0);
        }
        c.box.push_back(paint);
    }
    // A mixture of up to four of the box's paints, on the grid, for target or near one.
    FourPaintsWhole four;
    FourShares shares{};
    for (int k = 0; k < 4; ++k) {
        four[static_cast<std::size_t>(k)] = c.box[static_cast<std::size_t>(below(size))];
        shares[static_cast<std::size_t>(k)] = below(2) ? below(c.maxShare + 1) : 0;
    }
    // Each share above is zero half the time, so one slot is set to 1 to maxShare here to keep the
    // total above zero.
    shares[static_cast<std::size_t>(below(4))] = 1 + below(c.maxShare);
    const Colour mixed = PigmentMix(four)(shares);
    switch (below(3)) {
    case 0:
        c.target = colour();
        break;
    case 1:
        c.target = mixed;
        break;
    default: {
        // Moves a channel by -2 to 2 and keeps it in range: 254 with a draw of 4 would be 256 and
        // becomes 255.
        const auto channel = [&](int v) { return std::clamp(v + below(5) - 2, 0, 255); };
        const int r = channel(redOf(mixed)), g = channel(greenOf(mixed)), b = channel(blueOf(mixed));
        c.target = makeColour(r, g, b);
    }
    }
    return c;
}

std::string describe(std::uint32_t seed, const BoxCase& c)
{
    std::ostringstream text;
    text << "seed " << seed << ", shares 0 to " << c.maxShare << ", box";
    for (const Paint& paint : c.box)
        text << " " << hexText(paint.colour) << (paint.pigment ? "(pigment)" : "") << " x" << paint.strength;
    text << ", target " << hexText(c.target);
    return text.str();
}

std::string describe(const BoxScanKey& key)
{
    std::ostringstream text;
    // Seventeen digits tell any two doubles apart, so answers that differ only in the last bit of
    // deltaE do not print alike.
    text.precision(17);
    const auto& [deltaE, count, total, paints, shares] = key;
    for (std::size_t k = 0; k < paints.size(); ++k)
        text << (k ? " + " : "") << shares[k] << " of paint " << paints[k];
    text << " at " << deltaE;
    return text.str();
}

TEST(PaintBox, FindsTheScansMixtureOnOneTwoAndThreeThreads)
{
    int failed = 0;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        const BoxCase c = randomBox(seed);
        const BoxScanKey expected = scanEveryChoice(c.box, c.target, c.maxShare);
        for (int threads : {1, 2, 3}) {
            const std::optional<PaintBoxSolution> s = solvePaintBoxOnGrid(c.maxShare, c.box, c.target, {}, threads);
            ASSERT_TRUE(s) << describe(seed, c);
            std::vector<int> paints, shares;
            FourPaintsWhole four;
            for (int k = 0; k < s->count; ++k) {
                paints.push_back(s->paints[static_cast<std::size_t>(k)]);
                // The index is checked before it is used on the box below; a bad one ends the
                // whole test.
                if (paints.back() >= (int)c.box.size()) { ADD_FAILURE() << describe(seed, c) << " count " << s->count << " paint " << paints.back(); return; }
                shares.push_back(s->shares[static_cast<std::size_t>(k)]);
                four[static_cast<std::size_t>(k)] = c.box[static_cast<std::size_t>(paints.back())];
            }
            const BoxScanKey got{s->deltaE, s->count, std::accumulate(shares.begin(), shares.end(), 0), paints, shares};
            // Only mismatches raise the count, and the first 20 are described; the check after the
            // loops reports the full number.
            if (got != expected && ++failed <= 20)
                ADD_FAILURE() << describe(seed, c) << ", " << threads << " threads: got " << describe(got)
                              << ", expected " << describe(expected);
            // Mixes the chosen paints again at the returned shares, so the reported colour must
            // belong to the reported mixture.
            EXPECT_EQ(s->mixed, PigmentMix(four)(s->shares)) << describe(seed, c);
        }
    }
    EXPECT_EQ(failed, 0) << "answers unlike the scan's";
}

TEST(PaintBox, EmptyOrStopped)
{
    EXPECT_FALSE(solvePaintBox({}, colours::white));
    std::stop_source stop;
    stop.request_stop();
    // This box could be solved, so only the stop request can leave the result empty.
    const std::vector<Paint> box{{colours::white}, {colours::black}};
    EXPECT_FALSE(solvePaintBox(box, colours::white, stop.get_token()));
}

} // namespace
} // namespace tintara
