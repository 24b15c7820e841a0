// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The colour book's rules: splices that give back what they took, the
// history of picks, palettes that come and go around the history.
#include "ColourBook.h"
#include "KeptBook.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace tintara {
namespace {

std::vector<PaletteEntry> Entries(std::initializer_list<int> numbers)
{
    std::vector<PaletteEntry> entries;
    for (const int n : numbers)
        entries.push_back({makeColour(n, n, n), "c" + std::to_string(n)});
    return entries;
}

TEST(ColourBookTest, ASpliceUndoneByItsOwnResultLeavesThePaletteAsItWas)
{
    ColourBook book({{}, {"mine", Entries({1, 2, 3, 4, 5})}});
    const BookPalette before = book.palette(1);
    struct Case {
        const char* what;
        int at, count;
        std::vector<PaletteEntry> inserted;
    };
    const Case cases[] = {
        {"insert at the start", 0, 0, Entries({9})},
        {"insert at the end", 5, 0, Entries({9, 8})},
        {"remove one", 2, 1, {}},
        {"remove all", 0, 5, {}},
        {"rename one", 3, 1, {{makeColour(4, 4, 4), "four"}}},
        {"replace two by three", 1, 2, Entries({7, 7, 7})},
    };
    for (const Case& c : cases) {
        std::vector<PaletteEntry> taken = book.splice(1, c.at, c.count, c.inserted);
        EXPECT_EQ(int(taken.size()), c.count) << c.what;
        book.splice(1, c.at, int(c.inserted.size()), std::move(taken));
        EXPECT_EQ(book.palette(1), before) << c.what;
    }
}

TEST(ColourBookTest, SplicesOutsideThePaletteAreRefusedAndChangeNothing)
{
    ColourBook book({{}, {"mine", Entries({1, 2, 3})}});
    int heard = 0;
    book.setObserver([&](const BookChange&) { ++heard; });
    const std::tuple<int, int, int> outside[] = {{2, 0, 0}, {-1, 0, 0}, {1, 4, 0}, {1, 2, 2}, {1, -1, 1}, {1, 0, -1}};
    for (const auto& [palette, at, count] : outside) {
        EXPECT_FALSE(book.canSplice(palette, at, count, 0));
        EXPECT_THROW(book.splice(palette, at, count, {}), std::out_of_range);
    }
    EXPECT_EQ(book.palette(1).entries, Entries({1, 2, 3}));
    EXPECT_EQ(heard, 0);
}

TEST(ColourBookTest, MovesTouchOnlyTheEntriesBetweenTheTwoPlaces)
{
    struct Case {
        int from, count, to;
        std::vector<int> after;
        int at, covered;
    };
    const Case cases[] = {
        {0, 1, 4, {2, 3, 4, 5, 1, 6}, 0, 5},
        {4, 1, 0, {5, 1, 2, 3, 4, 6}, 0, 5},
        {1, 2, 3, {1, 4, 5, 2, 3, 6}, 1, 4},
        {3, 2, 1, {1, 4, 5, 2, 3, 6}, 1, 4},
        {2, 1, 2, {1, 2, 3, 4, 5, 6}, 2, 1},
        {5, 1, 0, {6, 1, 2, 3, 4, 5}, 0, 6},
    };
    for (const Case& c : cases) {
        ColourBook book({{}, {"mine", Entries({1, 2, 3, 4, 5, 6})}});
        EntrySplice move = moveSplice(book.palette(1).entries, c.from, c.count, c.to);
        EXPECT_EQ(move.at, c.at);
        EXPECT_EQ(move.count, c.covered);
        book.splice(1, move.at, move.count, std::move(move.inserted));
        std::vector<int> got;
        for (const PaletteEntry& e : book.palette(1).entries)
            got.push_back(redOf(e.colour));
        EXPECT_EQ(got, c.after) << "from " << c.from << " to " << c.to;
    }
    EXPECT_THROW(moveSplice(Entries({1, 2}), 1, 1, 2), std::out_of_range);
}

TEST(ColourBookTest, TheHistoryKeepsTheLatestPicksWithoutRepeatsInARow)
{
    ColourBook book;
    for (int n = 0; n < 250; ++n) {
        EXPECT_TRUE(book.recordPick(makeColour(n, 0, 0)));
        EXPECT_FALSE(book.recordPick(makeColour(n, 0, 0))) << "a repeat in a row";
    }
    const auto& picked = book.palette(ColourBook::History).entries;
    ASSERT_EQ(picked.size(), ColourBook::MostPicked);
    EXPECT_EQ(picked.front().colour, makeColour(249, 0, 0));
    EXPECT_EQ(picked.back().colour, makeColour(50, 0, 0));
    // A colour picked before, but not last, comes to the top again.
    EXPECT_TRUE(book.recordPick(makeColour(100, 0, 0)));
    EXPECT_EQ(picked.front().colour, makeColour(100, 0, 0));
    // Only picks change the history.
    EXPECT_FALSE(book.canSplice(ColourBook::History, 0, 1, 0));
    EXPECT_THROW(book.splice(ColourBook::History, 0, 1, {}), std::out_of_range);
}

TEST(ColourBookTest, PalettesComeAndGoAroundTheHistory)
{
    ColourBook book;
    std::vector<BookChange::Kind> heard;
    book.setObserver([&](const BookChange& change) { heard.push_back(change.kind); });
    book.insertPalette(1, {"sea", Entries({1})});
    book.insertPalette(1, {"sky", Entries({2})});
    EXPECT_EQ(book.palette(1).name, "sky");
    EXPECT_EQ(book.renamePalette(2, "ocean"), "sea");
    const BookPalette taken = book.takePalette(1);
    EXPECT_EQ(taken.name, "sky");
    EXPECT_EQ(book.paletteCount(), 2);
    EXPECT_EQ(heard.size(), 4u);
    // The history stays first, named by the window, and is not the user's to rename or remove.
    EXPECT_THROW(book.takePalette(ColourBook::History), std::out_of_range);
    EXPECT_THROW(book.renamePalette(ColourBook::History, "x"), std::out_of_range);
    EXPECT_THROW(book.insertPalette(0, {}), std::out_of_range);
    EXPECT_THROW(book.takePalette(2), std::out_of_range);
    EXPECT_THROW(book.insertPalette(1, {"huge", std::vector<PaletteEntry>(ColourBook::MostEntries + 1)}),
                 std::length_error);
}

TEST(ColourBookTest, AKeptBookIsBroughtWithinItsBounds)
{
    const ColourBook empty(std::vector<BookPalette>{});
    EXPECT_EQ(empty.paletteCount(), 1);
    const ColourBook long_({{"", std::vector<PaletteEntry>(300)}, {"x", std::vector<PaletteEntry>(3)}});
    EXPECT_EQ(long_.palette(ColourBook::History).entries.size(), ColourBook::MostPicked);
    EXPECT_EQ(long_.palette(1).entries.size(), 3u);
}

// The kept book is GIMP palettes one after another: GIMP's own parser reads
// each, and the book comes back whole, names and order kept.
TEST(KeptBookTest, TheBookComesBackAsItWasKept)
{
    ColourBook book({{"", Entries({9, 8})},
                     {"Sea and sky", {{makeColour(0, 49, 83), "Prussian blue"}, {makeColour(1, 2, 3), ""}}},
                     {"Empty", {}},
                     {"Ünïcödé 色", {{makeColour(255, 0, 0), "Rot, #1 \"Zinnober\""}}}});
    const std::string text = keptBookText(book);
    EXPECT_TRUE(text.starts_with("GIMP Palette\n"));
    const ColourBook back = parseKeptBook(text);
    EXPECT_EQ(back.palettes(), book.palettes());
    // A file written elsewhere with Windows line ends reads alike.
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(parseKeptBook(crlf).palettes(), book.palettes());
}

// The paint box is a mark on one palette: it moves with its palette as others
// come and go before it, goes with it, and is kept, also on a palette that
// comes with the program and is not kept itself.
TEST(ColourBookTest, ThePaintBoxMarkFollowsItsPaletteAndIsKept)
{
    ColourBook book({{"", Entries({1})}, {"A", Entries({2})}, {"B", Entries({3})}});
    book.setFixedPalettes({{"Fixed", Entries({4})}});
    EXPECT_EQ(book.paintBox(), -1);
    EXPECT_EQ(book.setPaintBox(2), -1);
    book.insertPalette(1, {"New", {}});
    EXPECT_EQ(book.palette(book.paintBox()).name, "B");
    book.takePalette(1);
    EXPECT_EQ(book.palette(book.paintBox()).name, "B");
    book.insertPalette(3, {"After", {}});
    EXPECT_EQ(book.palette(book.paintBox()).name, "B");
    (void)book.takePalette(2);
    EXPECT_EQ(book.paintBox(), -1);

    EXPECT_EQ(book.setPaintBox(book.ownCount()), -1); // the fixed one
    ColourBook back = parseKeptBook(keptBookText(book));
    back.setFixedPalettes({{"Fixed", Entries({4})}});
    EXPECT_EQ(back.palette(back.paintBox()).name, "Fixed");
    ColourBook restored;
    restored.restore(back);
    EXPECT_EQ(restored.paintBox(), back.paintBox());
    // A mark written wrongly is no mark, and the book is read all the same.
    for (const char* line : {"# paint box -1\n", "# paint box x\n", "# paint box 99999999999\n", "# paint box 2 3\n"}) {
        std::string text = keptBookText(ColourBook({{"", Entries({1})}, {"A", Entries({2})}}));
        text.insert(text.find("GIMP Palette", 1), line);
        EXPECT_EQ(parseKeptBook(text).paintBox(), -1) << line;
        EXPECT_EQ(parseKeptBook(text).paletteCount(), 2) << line;
    }
}

TEST(KeptBookTest, ADamagedBookSaysWhichLine)
{
    const std::string good = keptBookText(ColourBook({{"", Entries({1})}, {"A", Entries({2, 3})}}));
    // Line 11 of the text: the second colour of palette "A".
    std::string damaged = good;
    damaged.replace(damaged.rfind("  3   3   3"), 11, "3 300 3");
    try {
        parseKeptBook(damaged);
        ADD_FAILURE() << "a damaged book was read";
    } catch (const PaletteFormatError& e) {
        EXPECT_EQ(e.fault().kind, PaletteFault::ChannelRange);
        EXPECT_EQ(e.fault().line, 11);
    }
    EXPECT_THROW(parseKeptBook("not a palette\nGIMP Palette\n"), PaletteFormatError);
    EXPECT_THROW(parseKeptBook(""), PaletteFormatError);
}

} // namespace
} // namespace tintara
