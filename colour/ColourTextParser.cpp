// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// parseColourText: the one reader of colour text, for the clipboard, drops
// and typed values alike.
#include "ColourText.h"

#include "CssColourNames.h"
#include "Oklab.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace tintara {
namespace {

// Why a text names no colour; thrown and caught within this file only.
struct Refusal {
    ColourRefusal why;
    std::string piece = {};
    long long count = 0;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A piece of the text as a reason shows it: cut short, between UTF-8
// characters, when it is long (a whole page may come from the clipboard).
std::string shortened(std::string_view text)
{
    constexpr std::size_t Longest = 40;
    if (text.size() <= Longest)
        return std::string(text);
    std::size_t cut = Longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "\u2026";
}

// The nearest integer, halves rounded up, as browsers round channels.
int roundedChannel(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

bool onlyHexDigits(std::string_view text)
{
    for (const char c : text)
        if (hexDigitValue(c) < 0)
            return false;
    return true;
}

// Three or six hex digits, already checked.
Colour hexColour(std::string_view digits)
{
    int channels[3];
    for (int i = 0; i < 3; ++i)
        channels[i] = digits.size() == 3 ? hexDigitValue(digits[i]) * 17
                                         : hexDigitValue(digits[2 * i]) * 16 + hexDigitValue(digits[2 * i + 1]);
    return makeColour(channels[0], channels[1], channels[2]);
}

Colour hashHexColour(std::string_view text)
{
    const std::string_view digits = text.substr(1);
    if (!onlyHexDigits(digits))
        throw Refusal{ColourRefusal::NotHexDigits, shortened(text)};
    // 4 and 8 digits carry an alpha last, which no place can show: it is left out.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        throw Refusal{ColourRefusal::HexDigitCount, shortened(text), static_cast<long long>(digits.size())};
    return hexColour(digits.substr(0, digits.size() < 6 ? 3 : 6));
}

// A number and the unit written after it: "50%", "120deg", "0.5".
struct Quantity {
    double value;
    std::string_view unit;
};

Quantity quantityOf(std::string_view token)
{
    // from_chars takes no '+', and takes "inf" and "nan", which are no CSS numbers.
    const bool plus = token.starts_with('+');
    const std::string_view number = plus ? token.substr(1) : token;
    const std::string_view magnitude = !plus && number.starts_with('-') ? number.substr(1) : number;
    const bool numeric = !magnitude.empty() && (isDigit(magnitude[0]) ||
                                                (magnitude[0] == '.' && magnitude.size() > 1 && isDigit(magnitude[1])));
    if (!numeric)
        throw Refusal{ColourRefusal::NotANumber, shortened(token)};
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [next, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc::result_out_of_range) {
        // Beyond what a double holds: too large, or too near zero for a negative exponent.
        const std::string_view digits(number.data(), static_cast<std::size_t>(next - number.data()));
        const bool tiny = digits.find("e-") != std::string_view::npos || digits.find("E-") != std::string_view::npos;
        value = std::copysign(tiny ? 0.0 : HUGE_VAL, number.starts_with('-') ? -1.0 : 1.0);
    } else if (error != std::errc()) {
        throw Refusal{ColourRefusal::NotANumber, shortened(token)};
    }
    return {value, std::string_view(next, static_cast<std::size_t>(end - next))};
}

bool isNone(std::string_view token)
{
    return sameIgnoringCase(token, "none");
}

int rgbChannel(std::string_view token)
{
    if (isNone(token))
        return 0;
    const Quantity q = quantityOf(token);
    if (q.unit == "%") {
        if (!(q.value >= 0 && q.value <= 100))
            throw Refusal{ColourRefusal::ChannelPercentRange, shortened(token)};
        return roundedChannel(q.value * 255 / 100);
    }
    if (!q.unit.empty() || !(q.value >= 0 && q.value <= 255))
        throw Refusal{ColourRefusal::ChannelRange, shortened(token)};
    return roundedChannel(q.value);
}

// A hue in degrees from 0 up to 360; any angle is taken round the circle.
double hueDegrees(std::string_view token)
{
    if (isNone(token))
        return 0;
    const Quantity q = quantityOf(token);
    const struct {
        std::string_view unit;
        double degrees;
    } units[] = {{"", 1}, {"deg", 1}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360}};
    for (const auto& unit : units) {
        if (!sameIgnoringCase(q.unit, unit.unit))
            continue;
        const double degrees = q.value * unit.degrees;
        if (!std::isfinite(degrees))
            break;
        const double turned = std::fmod(degrees, 360);
        return turned < 0 ? turned + 360 : turned;
    }
    throw Refusal{ColourRefusal::NotAHue, shortened(token)};
}

// A percentage from 0% to 100% as a fraction; a plain number counts as percent.
double fraction(std::string_view token, ColourRefusal outOfRange)
{
    if (isNone(token))
        return 0;
    const Quantity q = quantityOf(token);
    if ((q.unit != "%" && !q.unit.empty()) || !(q.value >= 0 && q.value <= 100))
        throw Refusal{outOfRange, shortened(token)};
    return q.value / 100;
}

void checkOpacity(std::string_view token)
{
    if (isNone(token))
        return;
    const Quantity q = quantityOf(token);
    if (q.unit != "%" && !q.unit.empty())
        throw Refusal{ColourRefusal::NotAnOpacity, shortened(token)};
}

// The values inside the brackets: all separated by commas, or all by white
// space with the opacity after a '/'.
struct Arguments {
    std::vector<std::string_view> values;
    std::optional<std::string_view> opacity;
};

std::vector<std::string_view> blankSeparated(std::string_view text)
{
    std::vector<std::string_view> tokens;
    for (;;) {
        text = trimmed(text);
        if (text.empty())
            return tokens;
        std::size_t length = 0;
        while (length < text.size() && !isBlank(text[length]))
            ++length;
        tokens.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

Arguments argumentsOf(std::string_view inside)
{
    Arguments arguments;
    if (inside.find(',') != std::string_view::npos) {
        for (;;) {
            const std::size_t comma = inside.find(',');
            const std::string_view value = trimmed(inside.substr(0, comma));
            if (value.empty())
                throw Refusal{ColourRefusal::MissingValue};
            for (const char c : value)
                if (isBlank(c) || c == '/')
                    throw Refusal{ColourRefusal::MixedSeparators};
            arguments.values.push_back(value);
            if (comma == std::string_view::npos)
                break;
            inside.remove_prefix(comma + 1);
        }
        if (arguments.values.size() == 4) {
            arguments.opacity = arguments.values.back();
            arguments.values.pop_back();
        }
        return arguments;
    }
    const std::size_t slash = inside.find('/');
    arguments.values = blankSeparated(inside.substr(0, slash));
    if (slash != std::string_view::npos) {
        const std::vector<std::string_view> after = blankSeparated(inside.substr(slash + 1));
        if (after.size() != 1)
            throw Refusal{ColourRefusal::OneOpacity};
        arguments.opacity = after[0];
    }
    return arguments;
}

Colour rgbColour(const Arguments& arguments)
{
    const std::vector<std::string_view>& values = arguments.values;
    return makeColour(rgbChannel(values[0]), rgbChannel(values[1]), rgbChannel(values[2]));
}

Colour hslColour(const Arguments& arguments)
{
    const double hue = hueDegrees(arguments.values[0]);
    const double saturation = fraction(arguments.values[1], ColourRefusal::SaturationRange);
    const double lightness = fraction(arguments.values[2], ColourRefusal::LightnessRange);
    // The conversion as CSS writes it, each channel from its own phase of the hue.
    const auto channel = [&](double phase) {
        const double k = std::fmod(phase + hue / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return roundedChannel(255 * (lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}))));
    };
    return makeColour(channel(0), channel(8), channel(4));
}

Colour oklchColour(std::string_view text, const Arguments& arguments)
{
    const std::string_view lightnessToken = arguments.values[0];
    double lightness = 0;
    if (!isNone(lightnessToken)) {
        const Quantity q = quantityOf(lightnessToken);
        const double limit = q.unit == "%" ? 100 : 1;
        if ((q.unit != "%" && !q.unit.empty()) || !(q.value >= 0 && q.value <= limit))
            throw Refusal{ColourRefusal::LightnessRange, shortened(lightnessToken)};
        lightness = q.value / limit;
    }
    const std::string_view chromaToken = arguments.values[1];
    double chroma = 0;
    if (!isNone(chromaToken)) {
        const Quantity q = quantityOf(chromaToken);
        if ((q.unit != "%" && !q.unit.empty()) || !(q.value >= 0) || !std::isfinite(q.value))
            throw Refusal{ColourRefusal::ChromaRange, shortened(chromaToken)};
        chroma = q.unit == "%" ? q.value * 0.4 / 100 : q.value; // 100% is 0.4
    }
    const double hue = hueDegrees(arguments.values[2]) * std::numbers::pi / 180;
    const std::array<double, 3> channels =
        srgbFromOklab({lightness, chroma * std::cos(hue), chroma * std::sin(hue)});
    // A text rounded to a few decimals may miss sRGB by a hair, most at a
    // channel near 0 where the sRGB curve is steep: up to 1% is clipped, as
    // browsers clip; beyond that the colour is refused.
    constexpr double Hair = 0.01;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        if (!(channels[i] >= -Hair && channels[i] <= 1 + Hair))
            throw Refusal{ColourRefusal::OutsideSrgb, shortened(text)};
        rgb[i] = std::clamp(roundedChannel(channels[i] * 255), 0, 255);
    }
    return makeColour(rgb[0], rgb[1], rgb[2]);
}

Colour functionalColour(std::string_view text, std::size_t open)
{
    enum class Kind { Rgb, Hsl, Oklch };
    const struct {
        std::string_view name;
        Kind kind;
        ColourRefusal valueCount;
    } functions[] = {
        {"rgb", Kind::Rgb, ColourRefusal::RgbValueCount},
        {"rgba", Kind::Rgb, ColourRefusal::RgbValueCount},
        {"hsl", Kind::Hsl, ColourRefusal::HslValueCount},
        {"hsla", Kind::Hsl, ColourRefusal::HslValueCount},
        {"oklch", Kind::Oklch, ColourRefusal::OklchValueCount},
    };
    const std::string_view name = text.substr(0, open);
    const auto* function = std::find_if(std::begin(functions), std::end(functions),
                                        [&](const auto& f) { return sameIgnoringCase(name, f.name); });
    if (function == std::end(functions))
        throw Refusal{ColourRefusal::NotAColour, shortened(text)};
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos)
        throw Refusal{ColourRefusal::NoClosingBracket, shortened(text)};
    if (close + 1 != text.size())
        throw Refusal{ColourRefusal::TextAfterBracket, shortened(text.substr(0, close + 1))};
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (function->kind == Kind::Oklch && inside.find(',') != std::string_view::npos)
        throw Refusal{ColourRefusal::OklchCommas};
    const Arguments arguments = argumentsOf(inside);
    if (arguments.values.size() != 3)
        throw Refusal{function->valueCount, shortened(text), static_cast<long long>(arguments.values.size())};
    if (arguments.opacity)
        checkOpacity(*arguments.opacity);
    switch (function->kind) {
    case Kind::Rgb:
        return rgbColour(arguments);
    case Kind::Hsl:
        return hslColour(arguments);
    case Kind::Oklch:
        return oklchColour(text, arguments);
    }
    return colours::black; // not reached: every kind is handled above
}

Colour colourOf(std::string_view text)
{
    if (text.empty())
        throw Refusal{ColourRefusal::EmptyText};
    if (text.starts_with('#'))
        return hashHexColour(text);
    if (const std::size_t open = text.find('('); open != std::string_view::npos)
        return functionalColour(text, open);
    if ((text.size() == 3 || text.size() == 6) && onlyHexDigits(text))
        return hexColour(text);
    if (const std::optional<Colour> named = cssNamedColour(text))
        return *named;
    if (sameIgnoringCase(text, "transparent"))
        throw Refusal{ColourRefusal::Transparent};
    throw Refusal{ColourRefusal::NotAColour, shortened(text)};
}

// The value of a CSS declaration ("color: #336699;", "--accent: red"), or
// the text itself; one closing ';' is left out either way.
std::string_view declaredValue(std::string_view text)
{
    if (text.ends_with(';'))
        text = trimmed(text.substr(0, text.size() - 1));
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return text;
    const std::string_view property = trimmed(text.substr(0, colon));
    const std::string_view name = property.substr(std::min(property.find_first_not_of('-'), property.size()));
    const auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
    };
    if (name.empty() || isDigit(name.front()) || !std::all_of(name.begin(), name.end(), nameChar))
        return text;
    return trimmed(text.substr(colon + 1));
}

} // namespace

ColourTextResult parseColourText(std::string_view text)
{
    try {
        return {colourOf(declaredValue(trimmed(text))), ColourRefusal::None, {}, 0};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.why, refusal.piece, refusal.count};
    }
}

} // namespace tintara
