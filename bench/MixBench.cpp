// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The mix solver against the plain exhaustive scan of the same 101^4 share
// vectors (one thread, mixInSlotOrder and CIEDE2000 for every vector), on the
// same paints and targets in one run. Goals: the solver in at most 0.25 times
// the scan's time, and under 1 s for the worst of 50 random paint sets and
// targets (fixed seed).
// Usage: mix-bench [SCAN-CASES] [RUNS]
#include "ColourDifference.h"
#include "MixInSlotOrder.h"
#include "MixSolver.h"
#include "Timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

namespace {

using namespace tintara;

struct Case {
    FourPaints paints;
    Colour target;
};

struct Plain {
    FourShares shares{};
    double deltaE = 0;
};

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

Plain PlainScan(const Case& c)
{
    const Lab target = labFromColour(c.target);
    Plain best{{0, 0, 0, 0}, 1e300};
    int bestTotal = 1 << 30;
    for (int s1 = 0; s1 <= 100; ++s1)
        forEachShareVectorFrom(s1, [&](const FourShares& shares) {
            const int total = shares[0] + shares[1] + shares[2] + shares[3];
            const double d = ciede2000(target, labFromColour(mixInSlotOrder(c.paints, shares)));
            if (d < best.deltaE || (d == best.deltaE && total < bestTotal)) {
                best = {shares, d};
                bestTotal = total;
            }
        });
    return best;
}

std::vector<Case> RandomCases(int n)
{
    std::mt19937 random(20260);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto colour = [&] { return makeColour(channel(random), channel(random), channel(random)); };
    std::vector<Case> cases;
    for (int i = 0; i < n; ++i) {
        Case c;
        for (Colour& p : c.paints)
            p = colour();
        c.target = colour();
        cases.push_back(c);
    }
    return cases;
}

} // namespace

int main(int argc, char** argv)
{
    const int scanCases = argc > 1 ? std::atoi(argv[1]) : 2;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::vector<Case> cases = RandomCases(50);
    std::printf("threads: %u\n", std::thread::hardware_concurrency());

    bool same = true;
    std::vector<double> ratios;
    for (int i = 0; i < scanCases && i < static_cast<int>(cases.size()); ++i) {
        Plain plain;
        const double scan = Seconds([&] { plain = PlainScan(cases[i]); });
        std::vector<double> times;
        std::optional<MixSolution> solved;
        for (int r = 0; r < runs; ++r)
            times.push_back(Seconds([&] { solved = solveMix(cases[i].paints, cases[i].target); }));
        const bool agree = solved && solved->shares == plain.shares && solved->deltaE == plain.deltaE;
        same = same && agree;
        ratios.push_back(Median(times) / scan);
        std::printf("case %d: plain scan %.2f s, solver median %.3f s, ratio %.4f, %s\n", i, scan, Median(times),
                    ratios.back(), agree ? "same answer" : "ANSWERS DIFFER");
    }

    double worst = 0, worstCpu = 0;
    std::vector<double> all, allCpu;
    for (const Case& c : cases) {
        std::vector<double> times, cpu;
        for (int r = 0; r < runs; ++r) {
            const double before = ProcessCpuSeconds();
            times.push_back(Seconds([&] { (void)solveMix(c.paints, c.target); }));
            cpu.push_back(ProcessCpuSeconds() - before);
        }
        all.push_back(Median(times));
        allCpu.push_back(Median(cpu));
        worst = std::max(worst, all.back());
        worstCpu = std::max(worstCpu, allCpu.back());
    }
    // On a shared machine the wall clock counts other people's work too; the
    // processor time of all threads is the solver's own.
    std::printf("solver processor time (all threads) over 50 random cases: median %.3f s, worst %.3f s\n",
                Median(allCpu), worstCpu);
    // How soon a stop takes effect: requested at staggered moments of a search.
    std::vector<double> latencies;
    for (int r = 0; r < 4 * runs; ++r) {
        std::stop_source source;
        std::chrono::steady_clock::time_point returned;
        std::jthread search([&] {
            (void)solveMix(cases[r % cases.size()].paints, cases[r % cases.size()].target, source.get_token());
            returned = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 23 * r % 150));
        const auto requested = std::chrono::steady_clock::now();
        source.request_stop();
        search.join();
        latencies.push_back(std::max(0.0, std::chrono::duration<double>(returned - requested).count()));
    }
    std::printf("stop latency over %d stops: median %.2f ms, worst %.2f ms\n", 4 * runs, 1000 * Median(latencies),
                1000 * *std::max_element(latencies.begin(), latencies.end()));
    std::printf("solver over 50 random cases: median %.3f s, worst (median of %d runs each) %.3f s\n", Median(all),
                runs, worst);
    if (!ratios.empty()) {
        const double ratio = *std::max_element(ratios.begin(), ratios.end());
        std::printf("worst ratio solver / plain scan: %.4f (goal <= 0.25): %s\n", ratio, ratio <= 0.25 ? "met" : "NOT met");
    }
    std::printf("worst of 50 under 1 s: %s\n", worst < 1.0 ? "met" : "NOT met");
    std::printf("answers equal to the plain scan: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
