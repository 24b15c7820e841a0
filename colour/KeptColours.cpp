// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptColours.h"

#include "ColourText.h"
#include "GimpPalette.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace tintara {
namespace {

constexpr std::string_view Marker = "# Tintara";
constexpr std::string_view SystemPrefix = "system-";

// "#RRGGBB", or "system-N" for a colour of the desktop scheme.
std::string colourWord(Colour colour)
{
    if (isSystemColour(colour))
        return std::string(SystemPrefix) + std::to_string(colour & 0xFFFFFF);
    return hexText(colour);
}

std::optional<Colour> colourFromWord(std::string_view word)
{
    unsigned value = 0;
    const auto read = [&](std::string_view digits, int base) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    if (word.size() == 7 && word.front() == '#' && read(word.substr(1), 16))
        return makeColour(static_cast<int>(value >> 16), static_cast<int>(value >> 8), static_cast<int>(value));
    if (word.starts_with(SystemPrefix) && read(word.substr(SystemPrefix.size()), 10) && value <= 0xFFFFFF)
        return static_cast<Colour>(0xFF000000u | value);
    return std::nullopt;
}

constexpr std::string_view MixingWords[] = {"light", "paint"};

std::string numberText(double value)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

[[noreturn]] void damaged(KeptDamage::Kind kind, std::string key = {}, long long number = 0)
{
    throw KeptColoursError({kind, std::move(key), number, {}});
}

Colour readColour(std::istringstream& words, const std::string& key)
{
    std::string word;
    words >> word;
    const std::optional<Colour> colour = colourFromWord(word);
    if (!colour)
        damaged(KeptDamage::NoColour, key);
    return *colour;
}

int readNumber(std::istringstream& words, const std::string& key, int last)
{
    int value = -1;
    if (!(words >> value) || value < 0 || value > last)
        damaged(KeptDamage::NoNumber, key, last);
    return value;
}

} // namespace

KeptColoursError::KeptColoursError(KeptDamage damage)
    : std::runtime_error("the kept colours are damaged"), m_damage(std::move(damage))
{
}

std::string keptColoursText(const WindowState& state)
{
    std::ostringstream comments;
    comments << Marker << " keeps the window's colours here; the palette is its swatches.\n";
    comments << "# picked " << colourWord(state.picked) << '\n';
    comments << "# structure " << colourWord(state.structure()) << '\n';
    for (int k = 1; k <= PaintMixer::SlotCount; ++k) {
        const PaintSlot& paint = state.mixer.slot(k);
        comments << "# paint " << k << ' ' << colourWord(paint.colour) << " share " << paint.share << " bar "
                 << colourWord(state.bars[k - 1]) << " strength " << numberText(state.strengths[k - 1]);
        if (const std::string& name = state.paintNames[k - 1]; !name.empty())
            comments << " name " << asOneLine(name);
        comments << '\n';
    }
    comments << "# mixed " << colourWord(state.mixed) << '\n';
    comments << "# mixing " << MixingWords[static_cast<int>(state.mixing)] << '\n';
    // GIMP passes over comments wherever they stand.
    return gimpPaletteText("Tintara", state.swatchEntries()) + comments.str();
}

WindowState parseKeptColours(std::string_view text)
{
    std::vector<PaletteEntry> swatches;
    try {
        swatches = parsePaletteEntries(text);
    } catch (const PaletteFormatError& e) {
        throw KeptColoursError({KeptDamage::Palette, {}, 0, e.fault()});
    }
    if (swatches.size() != SwatchCount)
        damaged(KeptDamage::SwatchCount, {}, static_cast<long long>(swatches.size()));

    WindowState state;
    for (int i = 0; i < SwatchCount; ++i) {
        state.swatches[i] = swatches[i].colour;
        state.swatchNames[i] = swatches[i].name;
    }
    std::array<PaintSlot, PaintMixer::SlotCount> paints{};
    // Each line once: picked, structure, mixed and the four paints.
    std::bitset<7> seen;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("# "))
            continue;
        std::istringstream words(line.substr(2));
        std::string key;
        words >> key;
        if (key == "picked") {
            state.picked = readColour(words, key);
            seen[0] = true;
        } else if (key == "structure") {
            const Colour colour = readColour(words, key);
            state.channels = {redOf(colour), greenOf(colour), blueOf(colour)};
            seen[1] = true;
        } else if (key == "mixing") {
            std::string word;
            words >> word;
            const auto found = std::find(std::begin(MixingWords), std::end(MixingWords), word);
            if (found == std::end(MixingWords))
                damaged(KeptDamage::NoMixing);
            state.mixing = static_cast<MixingModel>(found - std::begin(MixingWords));
        } else if (key == "mixed") {
            state.mixed = readColour(words, key);
            seen[2] = true;
        } else if (key == "paint") {
            const int k = readNumber(words, "paint", PaintMixer::SlotCount);
            if (k < 1)
                damaged(KeptDamage::NoSuchPaint);
            std::string shareWord, barWord;
            const Colour colour = readColour(words, "paint");
            words >> shareWord;
            const int share = readNumber(words, "share", 100);
            words >> barWord;
            const Colour bar = readColour(words, "bar");
            if (shareWord != "share" || barWord != "bar")
                damaged(KeptDamage::PaintWrittenWrongly, {}, k);
            // Files from before strengths have none: a paint of strength 1.
            if (std::string strengthWord; words >> strengthWord) {
                std::string number;
                words >> number;
                double strength = 0;
                const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), strength);
                if (strengthWord != "strength" || error != std::errc() || end != number.data() + number.size() ||
                    !(strength >= MinStrength && strength <= MaxStrength))
                    damaged(KeptDamage::PaintStrength, {}, k);
                state.strengths[k - 1] = strength;
            }
            // The name it came with, to the end of the line.
            if (std::string nameWord; words >> nameWord) {
                if (nameWord != "name")
                    damaged(KeptDamage::PaintWrittenWrongly, {}, k);
                std::getline(words >> std::ws, state.paintNames[k - 1]);
            }
            paints[k - 1] = {colour, share};
            state.bars[k - 1] = bar;
            seen[2 + k] = true;
        }
    }
    if (!seen.all())
        damaged(KeptDamage::Missing);
    state.mixer = PaintMixer(paints);
    return state;
}

} // namespace tintara
