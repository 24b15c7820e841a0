// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// One application for a whole window suite, on the offscreen platform unless
// another is asked for.
#include "ErrorBox.h"
#include "ReadingPool.h"
#include "Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The window's texts and numbers as written, whatever the machine's
    // language; a test of another language installs it itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    tintara::installTranslations(application, QLocale(QLocale::English));
    testing::InitGoogleTest(&argc, argv);
    // A real message box would wait for a click that never comes: an error box
    // that a test did not ask for fails that test instead.
    tintara::setErrorBoxPresenter([](const QString& title, const QString& text) {
        ADD_FAILURE() << "unexpected error box \"" << title.toStdString() << "\": " << text.toStdString();
    });
    const int code = RUN_ALL_TESTS();
    tintara::finishPictureReads(); // none outlives the application
    return code;
}
