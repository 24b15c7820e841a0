// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The reference the mix solvers are held against: a plain scan of every share
// vector on the mixers the window itself uses.

#include "ColourDifference.h"
#include "Mixing.h"
#include "PaintMixer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

namespace tintara {

// Runs work on `threads` threads, this one among them, and waits for them all.
template <typename Work>
void onThreads(int threads, const Work& work)
{
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
}

// What decides between two vectors: the difference, then the total of the
// shares, then the first in slot order.
using ScanKey = std::tuple<double, int, FourShares>;

inline ScanKey scanKeyOf(double deltaE, const FourShares& s)
{
    return {deltaE, s[0] + s[1] + s[2] + s[3], s};
}

// The least key over every vector, each share 0 to maxShare, but (0, 0, 0, 0),
// on `threads` threads. Mixing like light, the shares are set in slot order
// on a PaintMixer, which keeps the rest blend of slots 1 to 3 while share 4
// alone changes, as it does for a user; mixing like paint, PigmentMix mixes
// each vector. The difference of a colour is worked out once (but for the
// target's own, 0, which marks a colour not yet worked out).
inline ScanKey scanEveryVector(const PaintSet& paints, Colour target, int maxShare = 100, int threads = 1)
{
    const Lab targetLab = labFromColour(target);
    // Zeroed by the system a page at a time as it is first touched, so cheap for a small grid too.
    const std::unique_ptr<double[], decltype(&std::free)> known(
        static_cast<double*>(std::calloc(std::size_t{1} << 24, sizeof(double))), &std::free);
    std::optional<PigmentMix> pigments;
    if (paints.model == MixingModel::Paint)
        pigments.emplace(paints.whole());
    std::mutex lock;
    ScanKey best{std::numeric_limits<double>::infinity(), 0, {}};
    std::atomic<int> next{0};
    const auto work = [&] {
        PaintMixer mixer({{{paints.colours[0], 0}, {paints.colours[1], 0}, {paints.colours[2], 0},
                           {paints.colours[3], 0}}});
        ScanKey mine = best;
        for (int s1 = next++; s1 <= maxShare; s1 = next++) {
            mixer.setPaintShare(1, s1);
            for (int s2 = 0; s2 <= maxShare; ++s2) {
                mixer.setPaintShare(2, s2);
                for (int s3 = 0; s3 <= maxShare; ++s3) {
                    mixer.setPaintShare(3, s3);
                    for (int s4 = 0; s4 <= maxShare; ++s4) {
                        const FourShares s{s1, s2, s3, s4};
                        const Colour light = mixer.setPaintShare(4, s4);
                        if (s == FourShares{})
                            continue;
                        const Colour c = pigments ? (*pigments)(s) : light;
                        // Threads working out the same colour at once store the same value.
                        const std::atomic_ref<double> d(known[static_cast<std::uint32_t>(c) & 0xFFFFFF]);
                        double difference = d.load(std::memory_order_relaxed);
                        if (difference == 0) {
                            difference = ciede2000(targetLab, labFromColour(c));
                            d.store(difference, std::memory_order_relaxed);
                        }
                        mine = std::min(mine, scanKeyOf(difference, s));
                    }
                }
            }
        }
        const std::lock_guard guard(lock);
        best = std::min(best, mine);
    };
    onThreads(threads, work);
    return best;
}

// What decides between two mixtures of a paint box: the difference, then the
// number of paints, the total of their shares, the paints in the box's order
// and their shares.
using BoxScanKey = std::tuple<double, int, int, std::vector<int>, std::vector<int>>;

// The least key over every choice of one to four paints of the box, each at
// every share 1 to maxShare, mixed by PigmentMix: each paint alone, each pair,
// each three and each four, one by one, on `threads` threads.
inline BoxScanKey scanEveryChoice(const std::vector<Paint>& box, Colour target, int maxShare, int threads = 1)
{
    const Lab targetLab = labFromColour(target);
    const int n = static_cast<int>(box.size());
    std::vector<std::vector<int>> choices;
    for (int a = 0; a < n; ++a) {
        choices.push_back({a});
        for (int b = a + 1; b < n; ++b) {
            choices.push_back({a, b});
            for (int c = b + 1; c < n; ++c) {
                choices.push_back({a, b, c});
                for (int d = c + 1; d < n; ++d)
                    choices.push_back({a, b, c, d});
            }
        }
    }
    std::mutex lock;
    BoxScanKey best{std::numeric_limits<double>::infinity(), 0, 0, {}, {}};
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        BoxScanKey mine = best;
        for (std::size_t i = next++; i < choices.size(); i = next++) {
            const std::vector<int>& choice = choices[i];
            const int count = static_cast<int>(choice.size());
            FourPaintsWhole paints;
            for (int k = 0; k < 4; ++k)
                paints[static_cast<std::size_t>(k)] = box[static_cast<std::size_t>(choice[static_cast<std::size_t>(std::min(k, count - 1))])];
            const PigmentMix mix(paints);
            std::vector<int> shares(static_cast<std::size_t>(count), 1);
            for (;;) {
                FourShares s{};
                int total = 0;
                for (int k = 0; k < count; ++k)
                    total += s[static_cast<std::size_t>(k)] = shares[static_cast<std::size_t>(k)];
                const double d = ciede2000(targetLab, labFromColour(mix(s)));
                mine = std::min(mine, BoxScanKey{d, count, total, choice, shares});
                int k = count - 1;
                while (k >= 0 && shares[static_cast<std::size_t>(k)] == maxShare)
                    shares[static_cast<std::size_t>(k--)] = 1;
                if (k < 0)
                    break;
                ++shares[static_cast<std::size_t>(k)];
            }
        }
        const std::lock_guard guard(lock);
        best = std::min(best, mine);
    };
    onThreads(threads, work);
    return best;
}

} // namespace tintara
