// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Mixing like paint, in one run: a slider step's remix against the same step
// mixing like light (goals: at most 20 us, at most 50 times the light one);
// the same step with four paints described by swatch cards against four plain
// colours (goal: at most 20 us); a paint's fit to its swatch card over 50
// cards (goal: the worst at most 5 ms);
// the solver over 50 random targets with the window's start paints and over
// 50 random paint sets (goal: the worst under 1 s), and against a plain scan
// of the same 101^4 share vectors on every core, which it must agree with.
// Usage: pigment-bench [SCAN-CASES] [RUNS]
#include "ColourDifference.h"
#include "PigmentFit.h"
#include "PigmentSolver.h"
#include "Timing.h"
#include "WindowModel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using namespace tintara;

const FourPaints StartPaints{makeColour(235, 20, 74), colours::yellow, makeColour(82, 98, 245), colours::white};

struct Case {
    FourPaints paints;
    Colour target;
};

// Microseconds per share step on the window's model, the share moving up and down.
double RemixMicroseconds(MixingModel mixing)
{
    WindowState start;
    start.mixer = PaintMixer({{{StartPaints[0], 50}, {StartPaints[1], 50}, {StartPaints[2], 50}, {StartPaints[3], 50}}});
    start.mixing = mixing;
    WindowModel model(start);
    constexpr int Steps = 20000;
    std::vector<double> rounds;
    for (int round = 0; round < 5; ++round)
        rounds.push_back(Seconds([&] {
            for (int i = 0; i < Steps; ++i)
                model.setShare(1 + i % 4, 40 + i % 21);
        }) / Steps * 1e6);
    return Median(rounds);
}

// Swatch cards whose tints a paint of smooth scattering made, as a painter's
// would be: the example card and 49 random ones.
struct Card {
    Colour masstone;
    SwatchCard card;
};

std::vector<Card> RandomCards()
{
    std::mt19937 random(20263);
    std::uniform_int_distribution<int> channel(0, 255), pale(215, 255);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Card> cards{{makeColour(0x2E, 0x1D, 0x85), {makeColour(0x6B, 0x8F, 0xD7), 10.7, 89.3,
                                                            makeColour(0xEF, 0xF0, 0xEC)}}};
    while (cards.size() < 50) {
        Card c{makeColour(channel(random), channel(random), channel(random)), {}};
        c.card.white = makeColour(pale(random), pale(random), pale(random));
        c.card.paintParts = 1 + 40 * unit(random);
        c.card.whiteParts = 100 - c.card.paintParts;
        Pigment truth = plainPigment(c.masstone);
        const double lnS0 = -3 + 6 * unit(random), lnS1 = -1.5 + 3 * unit(random);
        for (int i = 0; i < BandCount; ++i)
            truth.scattering[i] = std::exp(lnS0 + lnS1 * i / (BandCount - 1));
        c.card.tint = tintOf(truth, c.card);
        cards.push_back(c);
    }
    return cards;
}

// Microseconds per fit, the median of runs for each card: the median card's
// and the worst card's.
std::pair<double, double> FitMicroseconds(int runs)
{
    std::vector<double> medians;
    for (const Card& c : RandomCards()) {
        std::vector<double> times;
        for (int r = 0; r < std::max(runs, 5); ++r)
            times.push_back(Seconds([&] { (void)describedPigment(c.masstone, c.card); }) * 1e6);
        medians.push_back(Median(times));
    }
    return {Median(medians), *std::max_element(medians.begin(), medians.end())};
}

// Microseconds per share step as the window's remix makes it mixing like
// paint, mixShares on the four paints: plain colours, or paints described by
// swatch cards.
double PaintSetRemixMicroseconds(bool described)
{
    PaintSet paints{StartPaints, DefaultStrengths, MixingModel::Paint, {}};
    if (described) {
        const std::vector<Card> cards = RandomCards();
        for (int k = 0; k < 4; ++k) {
            paints.colours[k] = cards[static_cast<std::size_t>(k)].masstone;
            paints.pigments[k] = std::make_shared<const Pigment>(
                describedPigment(cards[static_cast<std::size_t>(k)].masstone, cards[static_cast<std::size_t>(k)].card));
        }
    }
    constexpr int Steps = 20000;
    FourShares shares{50, 50, 50, 50};
    std::vector<double> rounds;
    for (int round = 0; round < 5; ++round)
        rounds.push_back(Seconds([&] {
            for (int i = 0; i < Steps; ++i) {
                shares[static_cast<std::size_t>(i % 4)] = 40 + i % 21;
                (void)mixShares(paints, shares);
            }
        }) / Steps * 1e6);
    return Median(rounds);
}

std::tuple<double, int, FourShares> PlainScan(const Case& c)
{
    const Lab target = labFromColour(c.target);
    const PigmentMix mix(c.paints, DefaultStrengths);
    std::mutex lock;
    std::tuple<double, int, FourShares> best{std::numeric_limits<double>::infinity(), 0, {}};
    std::atomic<int> next{0};
    const auto work = [&] {
        std::tuple<double, int, FourShares> mine = best;
        for (int s1 = next++; s1 <= 100; s1 = next++)
            forEachShareVectorFrom(s1, [&](const FourShares& s) {
                mine = std::min(mine, {ciede2000(target, labFromColour(mix(s))), s[0] + s[1] + s[2] + s[3], s});
            });
        const std::lock_guard guard(lock);
        best = std::min(best, mine);
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < std::thread::hardware_concurrency(); ++t)
        helpers.emplace_back(work);
    work();
    helpers.clear();
    return best;
}

std::vector<Case> RandomCases(bool randomPaints)
{
    std::mt19937 random(randomPaints ? 20261 : 20262);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto colour = [&] { return makeColour(channel(random), channel(random), channel(random)); };
    std::vector<Case> cases;
    for (int i = 0; i < 50; ++i) {
        Case c{StartPaints, 0};
        if (randomPaints)
            for (Colour& p : c.paints)
                p = colour();
        c.target = colour();
        cases.push_back(c);
    }
    return cases;
}

double WorstSolve(const std::vector<Case>& cases, int runs, const char* what)
{
    std::vector<double> medians;
    for (const Case& c : cases) {
        std::vector<double> times;
        for (int r = 0; r < runs; ++r)
            times.push_back(Seconds([&] { (void)solvePigmentMix(plainPaints(c.paints), c.target); }));
        medians.push_back(Median(times));
    }
    const double worst = *std::max_element(medians.begin(), medians.end());
    std::printf("solver, 50 random targets %s: median %.3f s, worst %.3f s (goal < 1 s): %s\n", what, Median(medians),
                worst, worst < 1 ? "met" : "NOT met");
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    const int scanCases = argc > 1 ? std::atoi(argv[1]) : 1;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    std::printf("threads: %u\n", std::thread::hardware_concurrency());

    const double light = RemixMicroseconds(MixingModel::Light);
    const double paint = RemixMicroseconds(MixingModel::Paint);
    const bool remixMet = paint <= 20 && paint <= 50 * light;
    std::printf("remix of a slider step: like light %.2f us, like paint %.2f us, ratio %.1f "
                "(goals <= 20 us and <= 50x): %s\n",
                light, paint, paint / light, remixMet ? "met" : "NOT met");

    const double plainSet = PaintSetRemixMicroseconds(false);
    const double describedSet = PaintSetRemixMicroseconds(true);
    const bool describedMet = describedSet <= 20;
    std::printf("remix of a slider step with four described paints %.2f us, with four plain colours %.2f us, "
                "ratio %.2f (goal <= 20 us): %s\n",
                describedSet, plainSet, describedSet / plainSet, describedMet ? "met" : "NOT met");

    const auto [fitMedian, fitWorst] = FitMicroseconds(runs);
    const bool fitMet = fitWorst <= 5000;
    std::printf("fit of a paint to its swatch card, 50 cards: median %.0f us, worst %.0f us (goal <= 5000 us): %s\n",
                fitMedian, fitWorst, fitMet ? "met" : "NOT met");

    const std::vector<Case> targets = RandomCases(false);
    const double worstStart = WorstSolve(targets, runs, "with the start paints");
    const double worstRandom = WorstSolve(RandomCases(true), runs, "with random paints");
    const bool solverMet = worstStart < 1 && worstRandom < 1;

    bool same = true;
    for (int i = 0; i < scanCases; ++i) {
        const Case& c = targets[static_cast<std::size_t>(i)];
        std::tuple<double, int, FourShares> plain;
        const double scan = Seconds([&] { plain = PlainScan(c); });
        std::optional<MixSolution> solved;
        const double solve = Seconds([&] { solved = solvePigmentMix(plainPaints(c.paints), c.target); });
        const bool agree = solved && solved->deltaE == std::get<0>(plain) && solved->shares == std::get<2>(plain);
        same = same && agree;
        std::printf("case %d: plain scan on every core %.2f s, solver %.3f s, ratio %.4f, %s\n", i, scan, solve,
                    solve / scan, agree ? "same answer" : "ANSWERS DIFFER");
    }
    return same && remixMet && describedMet && fitMet && solverMet ? 0 : 1;
}
