// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "GimpPalette.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tintara {

// A palette of the colour book: any number of colours, each with an
// optional name, in the user's order.
struct BookPalette {
    std::string name;
    std::vector<PaletteEntry> entries;
    bool operator==(const BookPalette&) const = default;
};

// What one change of the book touched, for the window to show.
struct BookChange {
    enum Kind {
        Palettes, // palettes came, went or were renamed: all of them to be shown again
        Entries,  // the entries of one palette, from `first` on
    };
    Kind kind = Palettes;
    int palette = -1;
    int first = 0;
};

// The colour book: named palettes, the first of which is the history of
// picked colours, which is there always and only picks change; after the
// user's own palettes, fixed ones that come with the program (the measured
// paints), which nothing changes and nothing keeps.
// Every change is a splice that gives back what it took, so that a step of
// undo holds only what changed, never a whole palette of thousands.
class ColourBook {
public:
    static constexpr int History = 0;
    // The history keeps the latest picks.
    static constexpr std::size_t MostPicked = 200;
    // A palette holds at most this many colours: more is no palette people make.
    static constexpr std::size_t MostEntries = 100000;

    ColourBook();
    // The history first, then the palettes; a history longer than MostPicked is cut.
    explicit ColourBook(std::vector<BookPalette> palettes);

    const std::vector<BookPalette>& palettes() const { return m_palettes; }
    int paletteCount() const { return static_cast<int>(m_palettes.size()); }
    // The history and the user's palettes, which come before the fixed ones.
    int ownCount() const { return paletteCount() - m_fixedCount; }
    bool isFixed(int palette) const { return palette >= ownCount(); }
    // Puts these after the user's palettes, in place of any fixed before.
    void setFixedPalettes(std::vector<BookPalette> fixed);
    const BookPalette& palette(int index) const { return m_palettes.at(static_cast<std::size_t>(index)); }
    void setObserver(std::function<void(const BookChange&)> observer) { m_observer = std::move(observer); }
    // Takes the own palettes of another book (a kept one); the fixed ones and
    // the observer stay, and it hears of it.
    void restore(ColourBook other);

    // Whether the splice fits the palette and its bound; the history takes none.
    bool canSplice(int palette, int at, int count, std::size_t inserting) const;
    // Replaces `count` entries at `at` by `inserted` and gives back those it
    // took. Throws std::out_of_range where canSplice says no.
    std::vector<PaletteEntry> splice(int palette, int at, int count, std::vector<PaletteEntry> inserted);

    // Palettes other than the history.
    void insertPalette(int at, BookPalette palette);
    BookPalette takePalette(int at);
    // Gives back the old name.
    std::string renamePalette(int at, std::string name);

    // The palette marked as the paint box, the paints "Mix from the paint
    // box" chooses from: -1 for none. It may be a fixed palette; the mark
    // moves with its palette and goes with it.
    int paintBox() const { return m_paintBox; }
    // Marks a palette (-1: none) and gives back the one marked before.
    int setPaintBox(int palette);

    // A colour picked goes to the top of the history, unless it is already
    // there; the oldest drop off past MostPicked. Gives back whether it was added.
    bool recordPick(Colour colour);

private:
    void checkOwn(int at, bool inserting) const;
    void notify(const BookChange& change) const;

    std::vector<BookPalette> m_palettes;
    int m_fixedCount = 0;
    int m_paintBox = -1;
    std::function<void(const BookChange&)> m_observer;
};

// A splice of a palette's entries: `count` at `at` replaced by `inserted`.
struct EntrySplice {
    int at = 0;
    int count = 0;
    std::vector<PaletteEntry> inserted;
};

// The splice that moves `count` entries from `from` so that the first of them
// stands at `to` (an index among the entries left when they are taken out):
// it covers only the entries between the two places, the others stay.
EntrySplice moveSplice(const std::vector<PaletteEntry>& entries, int from, int count, int to);

} // namespace tintara
