// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourWords.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace tintara {
namespace {

// %1 is the piece of text the refusal is about; %n its count, where it has one.
constexpr struct {
    ColourRefusal refusal;
    const char* text;
} Sentences[] = {
    {ColourRefusal::EmptyText, QT_TRANSLATE_NOOP("ColourText", "The text is empty")},
    {ColourRefusal::NotAColour, QT_TRANSLATE_NOOP("ColourText", "Not a colour: \"%1\"")},
    {ColourRefusal::Transparent, QT_TRANSLATE_NOOP("ColourText", "Transparent is no colour that a place can show")},
    {ColourRefusal::NotHexDigits,
     QT_TRANSLATE_NOOP("ColourText", "\"%1\" is not a hex colour: only the digits 0 to 9 and A to F follow #")},
    {ColourRefusal::HexDigitCount,
     QT_TRANSLATE_N_NOOP("ColourText", "\"%1\" is not a hex colour: it has %n digits, not 3, 4, 6 or 8")},
    {ColourRefusal::NotANumber, QT_TRANSLATE_NOOP("ColourText", "\"%1\" is not a number")},
    {ColourRefusal::ChannelRange, QT_TRANSLATE_NOOP("ColourText", "%1 is not a channel value from 0 to 255")},
    {ColourRefusal::ChannelPercentRange, QT_TRANSLATE_NOOP("ColourText", "%1 is not a channel value from 0% to 100%")},
    {ColourRefusal::NotAHue, QT_TRANSLATE_NOOP("ColourText", "%1 is not a hue: write degrees, as 120 or 120deg")},
    {ColourRefusal::SaturationRange, QT_TRANSLATE_NOOP("ColourText", "%1 is not a saturation from 0% to 100%")},
    {ColourRefusal::LightnessRange, QT_TRANSLATE_NOOP("ColourText", "%1 is not a lightness from 0% to 100%")},
    {ColourRefusal::ChromaRange, QT_TRANSLATE_NOOP("ColourText", "%1 is not a chroma: it is 0 or more")},
    {ColourRefusal::NotAnOpacity, QT_TRANSLATE_NOOP("ColourText", "%1 is not an opacity")},
    {ColourRefusal::MissingValue, QT_TRANSLATE_NOOP("ColourText", "A value is missing between two commas")},
    {ColourRefusal::MixedSeparators,
     QT_TRANSLATE_NOOP("ColourText", "Values are separated by commas or by spaces, not by both")},
    {ColourRefusal::OneOpacity, QT_TRANSLATE_NOOP("ColourText", "One opacity follows the \"/\"")},
    {ColourRefusal::NoClosingBracket, QT_TRANSLATE_NOOP("ColourText", "\"%1\" lacks its closing \")\"")},
    {ColourRefusal::TextAfterBracket, QT_TRANSLATE_NOOP("ColourText", "Nothing may follow the \")\" of \"%1\"")},
    {ColourRefusal::OklchCommas,
     QT_TRANSLATE_NOOP("ColourText", "oklch() takes its values separated by spaces, not by commas")},
    {ColourRefusal::RgbValueCount,
     QT_TRANSLATE_N_NOOP("ColourText", "\"%1\" holds %n values, not red, green and blue")},
    {ColourRefusal::HslValueCount,
     QT_TRANSLATE_N_NOOP("ColourText", "\"%1\" holds %n values, not hue, saturation and lightness")},
    {ColourRefusal::OklchValueCount,
     QT_TRANSLATE_N_NOOP("ColourText", "\"%1\" holds %n values, not lightness, chroma and hue")},
    {ColourRefusal::OutsideSrgb,
     QT_TRANSLATE_NOOP("ColourText", "\"%1\" lies outside the sRGB colours that a place can show")},
};

} // namespace

QString spokenColour(Colour colour)
{
    return QCoreApplication::translate("ColourText", "%1, red %2, green %3, blue %4")
        .arg(QString::fromStdString(hexText(colour)))
        .arg(redOf(colour))
        .arg(greenOf(colour))
        .arg(blueOf(colour));
}

QString refusalText(const ColourTextResult& result)
{
    const auto* sentence = std::find_if(std::begin(Sentences), std::end(Sentences),
                                        [&](const auto& s) { return s.refusal == result.refusal; });
    if (sentence == std::end(Sentences))
        return {};
    const bool counted = QByteArray(sentence->text).contains("%n");
    QString text = QCoreApplication::translate("ColourText", sentence->text, nullptr,
                                               counted ? static_cast<int>(result.count) : -1);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QString::fromStdString(result.piece));
    return text;
}

} // namespace tintara
