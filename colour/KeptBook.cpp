// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptBook.h"

#include <algorithm>

namespace tintara {
namespace {

constexpr std::string_view Header = "GIMP Palette";

// Where each palette's header line starts.
std::vector<std::size_t> paletteStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line == Header)
            starts.push_back(at);
        at = end + 1;
    }
    return starts;
}

} // namespace

std::string keptBookText(const ColourBook& book)
{
    std::string text;
    for (int i = 0; i < book.ownCount(); ++i)
        text += gimpPaletteText(book.palette(i).name, book.palette(i).entries);
    return text;
}

ColourBook parseKeptBook(std::string_view text)
{
    const std::vector<std::size_t> starts = paletteStarts(text);
    if (starts.empty() || starts.front() != 0)
        throw PaletteFormatError(PaletteFault{});
    std::vector<BookPalette> palettes;
    int linesBefore = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const std::string_view part = text.substr(starts[i], end - starts[i]);
        try {
            palettes.push_back({gimpPaletteName(part), parsePaletteEntries(part)});
        } catch (const PaletteFormatError& e) {
            PaletteFault fault = e.fault();
            fault.line += linesBefore;
            throw PaletteFormatError(fault);
        }
        linesBefore += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
    }
    return ColourBook(std::move(palettes));
}

} // namespace tintara
