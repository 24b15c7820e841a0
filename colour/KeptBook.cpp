// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptBook.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tintara {
namespace {

constexpr std::string_view Header = "GIMP Palette";
// In the history's part, a comment to other readers: the paint box's palette by its place.
constexpr std::string_view PaintBoxLine = "# paint box ";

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

// The paint box a part names; -1 where it names none, or not as written.
int paintBoxIn(std::string_view part)
{
    const std::size_t at = part.find(std::string("\n") + std::string(PaintBoxLine));
    if (at == std::string_view::npos)
        return -1;
    const std::string_view rest = part.substr(at + 1 + PaintBoxLine.size());
    int palette = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), palette);
    if (error != std::errc{} || palette < 0 || (end != rest.data() + rest.size() && *end != '\n' && *end != '\r'))
        return -1;
    return palette;
}

} // namespace

std::string keptBookText(const ColourBook& book)
{
    std::string text;
    for (int i = 0; i < book.ownCount(); ++i) {
        text += gimpPaletteText(book.palette(i).name, book.palette(i).entries);
        if (i == ColourBook::History && book.paintBox() >= 0)
            text += std::string(PaintBoxLine) + std::to_string(book.paintBox()) + '\n';
    }
    return text;
}

ColourBook parseKeptBook(std::string_view text)
{
    const std::vector<std::size_t> starts = paletteStarts(text);
    if (starts.empty() || starts.front() != 0)
        throw PaletteFormatError(PaletteFault{});
    std::vector<BookPalette> palettes;
    int paintBox = -1;
    int linesBefore = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const std::string_view part = text.substr(starts[i], end - starts[i]);
        try {
            palettes.push_back({gimpPaletteName(part), parsePaletteEntries(part)});
            if (i == 0)
                paintBox = paintBoxIn(part);
        } catch (const PaletteFormatError& e) {
            PaletteFault fault = e.fault();
            fault.line += linesBefore;
            throw PaletteFormatError(fault);
        }
        linesBefore += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
    }
    ColourBook book(std::move(palettes));
    book.setPaintBox(paintBox);
    return book;
}

} // namespace tintara
