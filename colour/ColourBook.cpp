// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourBook.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace tintara {

ColourBook::ColourBook() : m_palettes(1) {}

ColourBook::ColourBook(std::vector<BookPalette> palettes) : m_palettes(std::move(palettes))
{
    if (m_palettes.empty())
        m_palettes.emplace_back();
    auto& picked = m_palettes.front().entries;
    if (picked.size() > MostPicked)
        picked.resize(MostPicked);
    for (BookPalette& palette : m_palettes)
        if (palette.entries.size() > MostEntries)
            palette.entries.resize(MostEntries);
}

void ColourBook::restore(ColourBook other)
{
    std::vector<BookPalette> fixed(m_palettes.end() - m_fixedCount, m_palettes.end());
    const int own = other.ownCount();
    m_palettes = std::move(other.m_palettes);
    m_palettes.resize(std::size_t(own));
    m_fixedCount = 0;
    m_paintBox = other.m_paintBox;
    setFixedPalettes(std::move(fixed));
}

void ColourBook::setFixedPalettes(std::vector<BookPalette> fixed)
{
    m_palettes.resize(std::size_t(ownCount()));
    m_fixedCount = static_cast<int>(fixed.size());
    std::move(fixed.begin(), fixed.end(), std::back_inserter(m_palettes));
    notify({BookChange::Palettes});
}

bool ColourBook::canSplice(int palette, int at, int count, std::size_t inserting) const
{
    // The history is what was picked, in the order it was: not the user's to
    // edit (and a pick would shift the places an undo step holds).
    if (palette <= History || palette >= ownCount() || at < 0 || count < 0)
        return false;
    const std::size_t size = m_palettes[std::size_t(palette)].entries.size();
    if (std::size_t(at) + std::size_t(count) > size)
        return false;
    return size - std::size_t(count) + inserting <= std::max(MostEntries, size);
}

std::vector<PaletteEntry> ColourBook::splice(int palette, int at, int count, std::vector<PaletteEntry> inserted)
{
    if (!canSplice(palette, at, count, inserted.size()))
        throw std::out_of_range("no such entries in the colour book");
    auto& entries = m_palettes[std::size_t(palette)].entries;
    const auto first = entries.begin() + at;
    std::vector<PaletteEntry> taken(first, first + count);
    // The common cases, one entry for one and a move, without shifting the rest.
    if (inserted.size() == std::size_t(count)) {
        std::move(inserted.begin(), inserted.end(), first);
    } else {
        entries.erase(first, first + count);
        entries.insert(entries.begin() + at, std::make_move_iterator(inserted.begin()),
                       std::make_move_iterator(inserted.end()));
    }
    notify({BookChange::Entries, palette, at});
    return taken;
}

void ColourBook::checkOwn(int at, bool inserting) const
{
    if (at <= History || at > ownCount() - (inserting ? 0 : 1))
        throw std::out_of_range("no such palette in the colour book");
}

void ColourBook::insertPalette(int at, BookPalette palette)
{
    checkOwn(at, true);
    if (palette.entries.size() > MostEntries)
        throw std::length_error("a palette of too many colours");
    m_palettes.insert(m_palettes.begin() + at, std::move(palette));
    if (m_paintBox >= at)
        ++m_paintBox;
    notify({BookChange::Palettes});
}

BookPalette ColourBook::takePalette(int at)
{
    checkOwn(at, false);
    BookPalette taken = std::move(m_palettes[std::size_t(at)]);
    m_palettes.erase(m_palettes.begin() + at);
    if (m_paintBox == at)
        m_paintBox = -1;
    else if (m_paintBox > at)
        --m_paintBox;
    notify({BookChange::Palettes});
    return taken;
}

int ColourBook::setPaintBox(int palette)
{
    const int old = std::exchange(m_paintBox, palette < 0 ? -1 : palette);
    notify({BookChange::Palettes});
    return old;
}

std::string ColourBook::renamePalette(int at, std::string name)
{
    checkOwn(at, false);
    std::string old = std::exchange(m_palettes[std::size_t(at)].name, std::move(name));
    notify({BookChange::Palettes});
    return old;
}

bool ColourBook::recordPick(Colour colour)
{
    auto& picked = m_palettes.front().entries;
    if (!picked.empty() && picked.front().colour == colour)
        return false;
    picked.insert(picked.begin(), PaletteEntry{colour, {}});
    if (picked.size() > MostPicked)
        picked.pop_back();
    notify({BookChange::Entries, History, 0});
    return true;
}

void ColourBook::notify(const BookChange& change) const
{
    if (m_observer)
        m_observer(change);
}

EntrySplice moveSplice(const std::vector<PaletteEntry>& entries, int from, int count, int to)
{
    const int size = static_cast<int>(entries.size());
    if (from < 0 || count < 0 || from + count > size || to < 0 || to > size - count)
        throw std::out_of_range("no such entries to move");
    const int lo = std::min(from, to), hi = std::max(from, to) + count;
    std::vector<PaletteEntry> range(entries.begin() + lo, entries.begin() + hi);
    // Within the range the moved block goes from one end to the other.
    if (from < to)
        std::rotate(range.begin(), range.begin() + count, range.end());
    else
        std::rotate(range.begin(), range.end() - count, range.end());
    return {lo, hi - lo, std::move(range)};
}

} // namespace tintara
