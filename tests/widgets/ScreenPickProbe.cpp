// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// A small program for the screen-picking tests: a window whose button starts a
// screen pick, clicked through QTest (a Wayland compositor without input
// devices takes no other clicks). It prints one line per pick:
//   picked #RRGGBB | cancelled | failed: MESSAGE
// and, on X11, "picking" once the loupe holds the pointer. PATIENCE is how
// many milliseconds the portal may leave a pick unanswered. With AGAIN_AFTER,
// a file, the first pick is started again, as a second P does, once that file
// tells that the portal has the request ("pick" in the stand-in portal's log).
// Usage: PROBE [PICKS [PATIENCE [AGAIN_AFTER]]]
#include "ColourText.h"
#include "Loupe.h"
#include "ScreenPicker.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <utility>

using namespace tintara;

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool loupeShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Loupe*>(widget) && widget->isVisible() && widget->windowHandle() &&
            widget->windowHandle()->isExposed())
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int picks = argc > 1 ? std::atoi(argv[1]) : 1;

    QPushButton button(QStringLiteral("Pick a colour from the screen"));
    ScreenPicker picker;
    if (argc > 2)
        picker.setPortalPatience(std::chrono::milliseconds(std::atoi(argv[2])));
    QObject::connect(&button, &QPushButton::clicked, &picker, [&] {
        picker.start();
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Told once the loupe is up; it grabbed the pointer as it was shown.
            auto* poll = new QTimer(&application);
            QObject::connect(poll, &QTimer::timeout, poll, [poll] {
                if (loupeShown()) {
                    say(QStringLiteral("picking"));
                    poll->deleteLater();
                }
            });
            poll->start(20);
        }
    });
    bool restarted = false; // the ending comes from a start again, which already asks anew
    const auto next = [&] {
        if (--picks <= 0)
            QTimer::singleShot(0, &application, &QApplication::quit);
        else if (!std::exchange(restarted, false))
            QTimer::singleShot(0, &button, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
    };
    QObject::connect(&picker, &ScreenPicker::picked, &application, [&](Colour colour) {
        say(QStringLiteral("picked ") + QString::fromStdString(hexText(colour)));
        next();
    });
    QObject::connect(&picker, &ScreenPicker::cancelled, &application, [&] {
        say(QStringLiteral("cancelled"));
        next();
    });
    QObject::connect(&picker, &ScreenPicker::failed, &application, [&](const QString& message) {
        say(QStringLiteral("failed: ") + message);
        next();
    });

    if (argc > 3) {
        const QString log = QString::fromLocal8Bit(argv[3]);
        auto* poll = new QTimer(&application);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, log, &picker, &restarted] {
            QFile file(log);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("\npick ")) {
                poll->deleteLater();
                restarted = true;
                picker.start(); // as P pressed again while the portal still has the first
            }
        });
        poll->start(20);
    }

    button.show();
    if (!QTest::qWaitForWindowExposed(&button, 20000)) {
        say(QStringLiteral("the window was never shown"));
        return 2;
    }
    QTest::mouseClick(&button, Qt::LeftButton);
    return application.exec();
}
