// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptColours.h"

#include "ColourText.h"
#include "GimpPalette.h"
#include "MeasuredPaints.h"
#include "PigmentFit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <memory>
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

// What a paint carries after its colour: its strength, how its pigment was
// made, and its name, which runs to the end of the line.
void writeTraits(std::ostream& out, const Paint& paint)
{
    out << " strength " << numberText(paint.strength);
    if (paint.pigment) {
        const Pigment& pigment = *paint.pigment;
        if (const std::optional<SwatchCard>& card = pigment.card)
            out << " tint " << colourWord(card->tint) << ' ' << numberText(card->paintParts) << ':'
                << numberText(card->whiteParts) << " with " << colourWord(card->white);
        else if (const std::optional<MeasuredSource>& measured = pigment.measured)
            out << " measured " << std::quoted(measured->palette) << ' ' << std::quoted(measured->entry);
        else if (!pigment.ingredients.empty())
            out << " premix " << pigment.ingredients.size();
    }
    if (!paint.name.empty())
        out << " name " << asOneLine(paint.name);
    out << '\n';
}

std::optional<double> numberFromWord(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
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
        const PaintSlot& slot = state.mixer.slot(k);
        const Paint& paint = state.paints[k - 1];
        comments << "# paint " << k << ' ' << colourWord(slot.colour) << " share " << slot.share << " bar "
                 << colourWord(state.bars[k - 1]);
        writeTraits(comments, paint);
        if (paint.pigment)
            for (const Ingredient& ingredient : paint.pigment->ingredients) {
                comments << "# ingredient " << k << ' ' << colourWord(ingredient.paint.colour) << " part "
                         << numberText(ingredient.part);
                writeTraits(comments, ingredient.paint);
            }
    }
    comments << "# mixed " << colourWord(state.mixed) << '\n';
    comments << "# mixing " << MixingWords[static_cast<int>(state.mixing)] << '\n';
    // GIMP passes over comments wherever they stand.
    return gimpPaletteText("Tintara", state.swatchEntries()) + comments.str();
}

namespace {

// The fields writeTraits writes, each optional: files from before strengths
// have none (a paint of strength 1). A measured paint this program no longer
// knows stays its plain colour.
void readTraits(std::istringstream& words, int k, Paint& paint, std::optional<SwatchCard>& card,
                std::size_t& premixSize, bool ownStrength)
{
    std::string word;
    if (!(words >> word))
        return;
    if (word == "strength") {
        std::string number;
        words >> number;
        const std::optional<double> strength = numberFromWord(number);
        // An ingredient's strength is its own times its premix's.
        if (!strength || !(*strength > 0) ||
            (ownStrength && !(*strength >= MinStrength && *strength <= MaxStrength)))
            damaged(KeptDamage::PaintStrength, {}, k);
        paint.strength = *strength;
        if (!(words >> word))
            return;
    }
    if (word == "tint") {
        std::string tint, parts, with, white;
        words >> tint >> parts >> with >> white;
        const std::optional<Colour> tintColour = colourFromWord(tint), whiteColour = colourFromWord(white);
        // "P:W", each a number above 0; anything else reads as 0.
        const std::size_t colon = std::min(parts.find(':'), parts.size());
        const double paintParts = numberFromWord(std::string_view(parts).substr(0, colon)).value_or(0);
        const double whiteParts = numberFromWord(std::string_view(parts).substr(std::min(colon + 1, parts.size()))).value_or(0);
        if (!tintColour || !whiteColour || with != "with" || colon == parts.size() || !(paintParts > 0) ||
            !(whiteParts > 0))
            damaged(KeptDamage::PaintWrittenWrongly, {}, k);
        card = SwatchCard{*tintColour, paintParts, whiteParts, *whiteColour};
    } else if (word == "measured") {
        MeasuredSource source;
        if (!(words >> std::quoted(source.palette) >> std::quoted(source.entry)))
            damaged(KeptDamage::PaintWrittenWrongly, {}, k);
        if (PigmentPtr measured = findMeasuredPigment(source))
            paint.pigment = std::move(measured);
    } else if (word == "premix") {
        if (!(words >> premixSize) || premixSize == 0)
            damaged(KeptDamage::PaintWrittenWrongly, {}, k);
    } else if (word != "name") {
        damaged(KeptDamage::PaintWrittenWrongly, {}, k);
    }
    if (word != "name" && !(words >> word))
        return;
    // The name it came with, to the end of the line.
    if (word != "name")
        damaged(KeptDamage::PaintWrittenWrongly, {}, k);
    std::getline(words >> std::ws, paint.name);
}

} // namespace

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
    std::copy(swatches.begin(), swatches.end(), state.swatches.begin());
    std::array<PaintSlot, PaintMixer::SlotCount> paints{};
    // How the paints' pigments are made again once every line is read.
    std::array<std::optional<SwatchCard>, PaintMixer::SlotCount> described;
    std::array<std::size_t, PaintMixer::SlotCount> premixSizes{};
    std::array<std::vector<Ingredient>, PaintMixer::SlotCount> ingredients;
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
            Paint& paint = state.paints[k - 1];
            paint.colour = colour;
            readTraits(words, k, paint, described[k - 1], premixSizes[k - 1], true);
            paints[k - 1] = {colour, share};
            state.bars[k - 1] = bar;
            seen[2 + k] = true;
        } else if (key == "ingredient") {
            const int k = readNumber(words, key, PaintMixer::SlotCount);
            if (k < 1)
                damaged(KeptDamage::NoSuchPaint);
            Ingredient ingredient;
            ingredient.paint.colour = readColour(words, key);
            std::string partWord, partNumber;
            words >> partWord >> partNumber;
            const std::optional<double> part = numberFromWord(partNumber);
            if (partWord != "part" || !part || !(*part > 0))
                damaged(KeptDamage::PaintWrittenWrongly, {}, k);
            ingredient.part = *part;
            std::optional<SwatchCard> card;
            std::size_t inner = 0;
            readTraits(words, k, ingredient.paint, card, inner, false);
            if (inner > 0)
                damaged(KeptDamage::PaintWrittenWrongly, {}, k); // ingredients are never premixes
            if (card)
                ingredient.paint.pigment = std::make_shared<Pigment>(describedPigment(ingredient.paint.colour, *card));
            ingredients[k - 1].push_back(std::move(ingredient));
        }
    }
    if (!seen.all())
        damaged(KeptDamage::Missing);
    for (int k = 1; k <= PaintMixer::SlotCount; ++k) {
        Paint& paint = state.paints[k - 1];
        if (ingredients[k - 1].size() != premixSizes[k - 1])
            damaged(KeptDamage::PaintWrittenWrongly, {}, k);
        if (premixSizes[k - 1] > 0)
            paint.pigment = std::make_shared<Pigment>(premixPigment(std::move(ingredients[k - 1])));
        else if (described[k - 1])
            paint.pigment = std::make_shared<Pigment>(describedPigment(paint.colour, *described[k - 1]));
    }
    state.mixer = PaintMixer(paints);
    return state;
}

} // namespace tintara
