// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The program in the user's language as the desktop tells it (LANGUAGE, LANG):
// the window's captions and Qt's own texts in TINTARA_EXPECTED_LANGUAGE.
#include "MainWindow.h"
#include "Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tintara {
namespace {

TEST(LanguageStartTest, TheWindowSpeaksTheDesktopsLanguage)
{
    const QString expected = qEnvironmentVariable("TINTARA_EXPECTED_LANGUAGE");
    ASSERT_FALSE(expected.isEmpty());
    // What the captions read in that language, from its own translation.
    QTranslator reference;
    ASSERT_TRUE(reference.load(QStringLiteral("tintara_") + expected, QStringLiteral(":/i18n")));
    const QString save = reference.translate("MainWindowDesign", "SAVE");
    const QString heading = reference.translate("MainWindowDesign", "COLOUR STRUCTURE");
    ASSERT_FALSE(save.isEmpty());

    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("Button3"))->text(), save);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label7"))->text(), heading);
    EXPECT_NE(heading, QStringLiteral("COLOUR STRUCTURE"));

    // Qt's standard buttons, in the same language.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_NE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

} // namespace
} // namespace tintara

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tintara::installTranslations(application); // the system's language, as the program takes it
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
