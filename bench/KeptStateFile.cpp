// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Writes a full kept-colours file for the start-up benchmark: every colour,
// share and bar differs from the window's design, so that a start with it
// repaints every place. It fails when a line would equal the design's.
// Usage: kept-state-file FILE
#include "KeptColours.h"
#include "Mixing.h"
#include "MainWindowDesign.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <array>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tintara;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const WindowState design = startState();
    // Colours apart from anything the design uses: odd steps through the cube.
    int n = 0;
    const auto fresh = [&n] {
        ++n;
        return makeColour((37 * n + 11) % 256, (91 * n + 53) % 256, (151 * n + 200) % 256);
    };
    WindowState state;
    state.picked = fresh();
    state.channels = {0x25, 0x4A, 0x96};
    std::array<PaintSlot, PaintMixer::SlotCount> paints{};
    const int shares[PaintMixer::SlotCount] = {20, 35, 65, 80};
    for (int k = 0; k < PaintMixer::SlotCount; ++k) {
        paints[k] = {fresh(), shares[k]};
        state.bars[k] = fresh();
    }
    state.mixer = PaintMixer(paints);
    state.mixing = MixingModel::Paint;
    state.mixed = mixShares(state.paintSet(), {shares[0], shares[1], shares[2], shares[3]});
    for (Paint& swatch : state.swatches)
        swatch.colour = fresh();

    const std::string text = keptColoursText(state);
    const std::vector<std::string> ours = linesOf(text);
    const std::vector<std::string> theirs = linesOf(keptColoursText(design));
    // Alike in every file: the palette's header and the marker line after the swatches.
    constexpr std::size_t HeaderLines = 4;
    const std::size_t markerLine = HeaderLines + SwatchCount;
    if (ours.size() != theirs.size() || ours.size() != markerLine + 1 + 4 + PaintMixer::SlotCount) {
        std::fprintf(stderr, "the kept colours have %zu lines, the design's %zu\n", ours.size(), theirs.size());
        return 1;
    }
    for (std::size_t i = HeaderLines; i < ours.size(); ++i)
        if (i != markerLine && ours[i] == theirs[i]) {
            std::fprintf(stderr, "line %zu equals the design's: %s\n", i + 1, ours[i].c_str());
            return 1;
        }
    std::ofstream file(argv[1], std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
