// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MixSolver.h"

#include "ColourDifference.h"
#include "MixReach.h"
#include "PaintMixer.h"
#include "SolverGrid.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace tintara {
namespace {

// The search runs in four stages, each exact:
// 1. For every total T of shares 1 to 3, the distinct rest blends of slots 1
//    to 3 with that total, each with the first (share 1, share 2) giving it.
// 2. Every colour that a rest and share 4 can give, marked in a 2^24-bit set:
//    the last step depends only on (rest, T, share 4).
// 3. CIEDE2000 of each marked colour, skipping those whose lightness alone
//    puts them further than the best so far; the colours at the least
//    difference win.
// 4. The first vector, by total and then slot order, that gives a winner.

// A test's smaller grid of shares runs through the same tables.
constexpr int MaxShare = 100;
constexpr int ShareCount = MaxShare + 1;
constexpr int MaxRestTotal = 3 * MaxShare;
constexpr std::uint32_t ColourCount = 1u << 24;
constexpr int KeyBits = 14; // share 1 and share 2, 7 bits each

// A rest blend: its colour above KeyBits, the first (share 1, share 2) below,
// so that sorting orders by blue, green, red and then by slot order.
using RestEntry = std::uint64_t;
constexpr RestEntry entryOf(Colour rest, int s1, int s2)
{
    return (static_cast<RestEntry>(rest) << KeyBits) | static_cast<RestEntry>(s1 << 7 | s2);
}
constexpr Colour restOf(RestEntry e) { return static_cast<Colour>(e >> KeyBits); }
constexpr int share1Of(RestEntry e) { return static_cast<int>((e >> 7) & 0x7F); }
constexpr int share2Of(RestEntry e) { return static_cast<int>(e & 0x7F); }

int channelOf(Colour c, int k) { return (c >> (8 * k)) & 0xFF; }

// stepRatio(weightOf(left), weightOf(right)) for every left total 0 to 300
// and right share 0 to 100.
class Ratios {
public:
    Ratios() : m_q((MaxRestTotal + 1) * ShareCount)
    {
        for (int left = 0; left <= MaxRestTotal; ++left)
            for (int right = 0; right <= MaxShare; ++right)
                m_q[left * ShareCount + right] = stepRatio(weightOf(left), weightOf(right));
    }
    double operator()(int left, int right) const { return m_q[left * ShareCount + right]; }

private:
    std::vector<double> m_q;
};

const Ratios& ratios()
{
    static const Ratios r;
    return r;
}

class Bitset {
public:
    Bitset() : m_words(ColourCount / 64) {}
    void set(std::uint32_t i) { m_words[i >> 6] |= std::uint64_t{1} << (i & 63); }
    std::vector<std::uint64_t>& words() { return m_words; }

private:
    std::vector<std::uint64_t> m_words;
};

// Runs work(thread index) on n threads, the calling one among them.
template <typename F>
void onThreads(int n, F&& work)
{
    std::vector<std::jthread> helpers;
    for (int t = 1; t < n; ++t)
        helpers.emplace_back([&work, t] { work(t); });
    work(0);
}

struct Best {
    double deltaE = std::numeric_limits<double>::infinity();
    std::vector<Colour> colours; // every colour at exactly deltaE

    void offer(double d, Colour c)
    {
        if (d < deltaE) {
            deltaE = d;
            colours.assign(1, c);
        } else if (d == deltaE) {
            colours.push_back(c);
        }
    }
};

class Search {
public:
    Search(int maxShare, const FourPaints& paints, Colour target, std::stop_token stop, int threads)
        : m_maxShare(maxShare), m_maxRestTotal(3 * maxShare), m_paints(paints), m_target(labFromColour(target)),
          m_stop(std::move(stop)), m_threads(threads), m_rests(m_maxRestTotal + 1)
    {
    }

    std::optional<MixSolution> run()
    {
        std::vector<Bitset> marked(m_threads);
        markReachable(marked);
        if (m_stop.stop_requested())
            return std::nullopt;
        for (int t = 1; t < m_threads; ++t)
            std::transform(marked[0].words().begin(), marked[0].words().end(), marked[t].words().begin(),
                           marked[0].words().begin(), [](std::uint64_t a, std::uint64_t b) { return a | b; });
        marked.resize(1);
        const Best best = nearest(marked[0].words());
        marked.clear();
        if (m_stop.stop_requested())
            return std::nullopt;
        const std::optional<FourShares> shares = firstGiving(best.colours);
        if (!shares)
            return std::nullopt;
        MixSolution solution;
        solution.shares = *shares;
        solution.mixed = mixInSlotOrder(m_paints, *shares);
        solution.deltaE = best.deltaE;
        return solution;
    }

private:
    // Stages 1 and 2, the totals shared out among the threads, largest first.
    void markReachable(std::vector<Bitset>& marked)
    {
        const Ratios& q = ratios();
        m_pairs.resize(ShareCount * ShareCount);
        for (int s1 = 0; s1 <= m_maxShare; ++s1)
            for (int s2 = 0; s2 <= m_maxShare; ++s2)
                m_pairs[s1 * ShareCount + s2] = blendColours(m_paints[0], m_paints[1], q(s1, s2));

        std::vector<int> order(m_maxRestTotal + 1);
        for (int t = 0; t <= m_maxRestTotal; ++t)
            order[t] = t;
        const auto size = [this](int t) { return std::min(t, m_maxRestTotal - t); };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size(a) > size(b); });

        std::atomic<int> next{0};
        onThreads(m_threads, [&](int thread) {
            Bitset& bits = marked[thread];
            for (int i = next++; i <= m_maxRestTotal && !m_stop.stop_requested(); i = next++) {
                const int total = order[i];
                buildRests(total);
                markFrom(total, bits);
            }
        });
    }

    void buildRests(int total)
    {
        const Ratios& q = ratios();
        std::vector<RestEntry>& rests = m_rests[total];
        for (int s1 = std::max(0, total - 2 * m_maxShare); s1 <= std::min(m_maxShare, total); ++s1)
            for (int s2 = std::max(0, total - s1 - m_maxShare); s2 <= std::min(m_maxShare, total - s1); ++s2) {
                const int s3 = total - s1 - s2;
                const Colour rest = blendColours(m_pairs[s1 * ShareCount + s2], m_paints[2], q(s1 + s2, s3));
                rests.push_back(entryOf(rest, s1, s2));
            }
        std::sort(rests.begin(), rests.end());
        // Keep the first entry of each colour: the one with the least (share 1, share 2).
        rests.erase(std::unique(rests.begin(), rests.end(),
                                [](RestEntry a, RestEntry b) { return restOf(a) == restOf(b); }),
                    rests.end());
    }

    void markFrom(int total, Bitset& bits)
    {
        const std::vector<RestEntry>& rests = m_rests[total];
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        for (RestEntry e : rests)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], channelOf(restOf(e), k));
                hi[k] = std::max(hi[k], channelOf(restOf(e), k));
            }
        // The last step per channel value, as colour bits ready to be or-ed.
        std::array<std::array<std::uint32_t, 256>, 3> last{};
        const Ratios& q = ratios();
        for (int s4 = total == 0 ? 1 : 0; s4 <= m_maxShare; ++s4) {
            if (m_stop.stop_requested())
                return;
            const double ratio = q(total, s4);
            for (int k = 0; k < 3; ++k)
                for (int v = lo[k]; v <= hi[k]; ++v)
                    last[k][v] = static_cast<std::uint32_t>(blendChannel(v, channelOf(m_paints[3], k), ratio))
                                 << (8 * k);
            for (RestEntry e : rests) {
                const auto rest = static_cast<std::uint32_t>(restOf(e));
                bits.set(last[0][rest & 0xFF] | last[1][(rest >> 8) & 0xFF] | last[2][rest >> 16]);
            }
        }
    }

    // Stage 3.
    Best nearest(std::vector<std::uint64_t>& words)
    {
        // A first bound from a coarse grid of vectors lets the lightness test
        // skip most colours from the start.
        double bound = std::numeric_limits<double>::infinity();
        const int step = (m_maxShare + 4) / 5;
        for (int s1 = 0; s1 <= m_maxShare; s1 += step)
            for (int s2 = 0; s2 <= m_maxShare; s2 += step)
                for (int s3 = 0; s3 <= m_maxShare; s3 += step)
                    for (int s4 = 0; s4 <= m_maxShare; s4 += step)
                        if (s1 + s2 + s3 + s4 > 0)
                            bound = std::min(bound, difference(mixInSlotOrder(m_paints, {s1, s2, s3, s4})));

        constexpr std::size_t BlockWords = 256; // 16384 colours: a few ms at most between looks at stop
        const std::size_t blocks = words.size() / BlockWords;
        std::vector<Best> found(m_threads);
        std::atomic<std::size_t> next{0};
        onThreads(m_threads, [&](int thread) {
            Best& best = found[thread];
            double limit = bound;
            for (std::size_t b = next++; b < blocks && !m_stop.stop_requested(); b = next++)
                for (std::size_t w = b * BlockWords; w < (b + 1) * BlockWords; ++w)
                    for (std::uint64_t bitsLeft = words[w]; bitsLeft != 0; bitsLeft &= bitsLeft - 1) {
                        const auto c = static_cast<Colour>(w * 64 + std::countr_zero(bitsLeft));
                        // ciede2000 >= |dL| / SL, and SL <= MaxLightnessWeight; the
                        // margin keeps every colour at exactly the limit.
                        const double dL = std::abs(lightnessOf(luminanceOf(c)) - m_target.L);
                        if (dL > MaxLightnessWeight * limit * (1 + 1e-9) + 1e-12)
                            continue;
                        const double d = difference(c);
                        best.offer(d, c);
                        limit = std::min(limit, d);
                    }
        });
        Best all;
        for (const Best& b : found)
            for (Colour c : b.colours)
                all.offer(b.deltaE, c);
        return all;
    }

    double difference(Colour c) const { return ciede2000(m_target, labFromColour(c)); }

    // Stage 4: totals in increasing order; within one, the least slot order.
    std::optional<FourShares> firstGiving(const std::vector<Colour>& winners)
    {
        const Ratios& q = ratios();
        for (int total = 1; total <= m_maxRestTotal + m_maxShare; ++total) {
            if (m_stop.stop_requested())
                return std::nullopt;
            std::optional<FourShares> first;
            for (int restTotal = std::max(0, total - m_maxShare); restTotal <= std::min(m_maxRestTotal, total);
                 ++restTotal) {
                const int s4 = total - restTotal;
                const double ratio = q(restTotal, s4);
                for (Colour w : winners) {
                    std::array<int, 3> lo{}, hi{};
                    bool any = true;
                    for (int k = 0; k < 3 && any; ++k)
                        any = preimage(channelOf(m_paints[3], k), ratio, channelOf(w, k), lo[k], hi[k]);
                    if (!any)
                        continue;
                    const std::vector<RestEntry>& rests = m_rests[restTotal];
                    auto it = std::lower_bound(rests.begin(), rests.end(), entryOf(makeColour(0, lo[1], lo[2]), 0, 0));
                    const RestEntry end = entryOf(makeColour(255, hi[1], hi[2]), 127, 127);
                    for (; it != rests.end() && *it <= end; ++it) {
                        const Colour rest = restOf(*it);
                        bool inside = true;
                        for (int k = 0; k < 2; ++k)
                            inside = inside && channelOf(rest, k) >= lo[k] && channelOf(rest, k) <= hi[k];
                        if (!inside)
                            continue;
                        const FourShares shares{share1Of(*it), share2Of(*it), restTotal - share1Of(*it) - share2Of(*it),
                                                s4};
                        if (!first || shares < *first)
                            first = shares;
                    }
                }
            }
            if (first)
                return first;
        }
        return std::nullopt;
    }

    // The channel values v with blendChannel(v, paint, ratio) == wanted, as
    // [lo, hi]. blendChannel is non-decreasing in v for every ratio the mixer
    // makes (all at least 1.0001), so they form one run, found by bisection.
    static bool preimage(int paint, double ratio, int wanted, int& lo, int& hi)
    {
        const auto firstReaching = [&](int value) { // least v giving at least value, or 256
            int a = 0, b = 256;
            while (a < b) {
                const int mid = (a + b) / 2;
                if (blendChannel(mid, paint, ratio) >= value)
                    b = mid;
                else
                    a = mid + 1;
            }
            return a;
        };
        lo = firstReaching(wanted);
        hi = firstReaching(wanted + 1) - 1;
        return lo <= hi;
    }

    const int m_maxShare;
    const int m_maxRestTotal;
    const FourPaints m_paints;
    const Lab m_target;
    const std::stop_token m_stop;
    const int m_threads;
    std::vector<Colour> m_pairs;
    std::vector<std::vector<RestEntry>> m_rests;
};

FourPaints channelsOf(const FourPaints& paints)
{
    FourPaints rgb{};
    for (int k = 0; k < 4; ++k) // the mixer only ever looks at the channels
        rgb[k] = makeColour(redOf(paints[k]), greenOf(paints[k]), blueOf(paints[k]));
    return rgb;
}

} // namespace

std::optional<MixSolution> solveMixOnGrid(int maxShare, const FourPaints& paints, Colour target, std::stop_token stop,
                                          int threads)
{
    if (threads <= 0)
        threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    return Search(maxShare, channelsOf(paints), makeColour(redOf(target), greenOf(target), blueOf(target)),
                  std::move(stop), threads)
        .run();
}

std::optional<MixSolution> solveMix(const FourPaints& paints, Colour target, std::stop_token stop, int threads)
{
    std::optional<MixSolution> solution = solveMixOnGrid(MaxShare, paints, target, std::move(stop), threads);
    if (solution)
        solution->withinReach = withinReach(channelsOf(paints), target);
    return solution;
}

} // namespace tintara
