// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The colour text reader against Qt's own, where Qt reads the same text.
#include "ColourConversion.h"
#include "ColourText.h"
#include "CssColourNames.h"

#include <QColor>
#include <QStringList>

#include <gtest/gtest.h>

namespace tintara {
namespace {

// Qt knows the CSS colour names from its own table: SVG's 147, which CSS
// took over before it added rebeccapurple (checked in the colour suite).
TEST(ColourTextQtTest, CssColourNamesAreQtsColourNames)
{
    QStringList unknownToQt;
    for (const CssColourName& named : cssColourNames()) {
        const QString name = QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size()));
        EXPECT_EQ(parseColourText(name.toUpper().toStdString()).colour, named.colour) << named.name;
        const QColor qt = QColor::fromString(name);
        if (qt.isValid()) {
            EXPECT_EQ(toQColor(named.colour), qt) << named.name;
        } else {
            unknownToQt << name;
        }
    }
    EXPECT_TRUE(unknownToQt.isEmpty() || unknownToQt == QStringList{QStringLiteral("rebeccapurple")})
        << unknownToQt.join(QLatin1String(", ")).toStdString();
    // and none that CSS has and the table lacks
    for (const QString& name : QColor::colorNames()) {
        if (name == QLatin1String("transparent"))
            continue;
        EXPECT_EQ(parseColourText(name.toStdString()).colour, fromQColor(QColor::fromString(name))) << name.toStdString();
    }
    EXPECT_EQ(cssColourNames().size(), 148u);
}

// Qt reads "#RGB" and "#RRGGBB" as CSS does.
TEST(ColourTextQtTest, HexReadsAsQtReadsIt)
{
    for (const char* text : {"#000", "#fff", "#1a2", "#F14E23", "#f14e23", "#0102ff", "#ABCDEF", "#c0ffee"})
        EXPECT_EQ(parseColourText(text).colour, fromQColor(QColor::fromString(QLatin1String(text)))) << text;
}

} // namespace
} // namespace tintara
