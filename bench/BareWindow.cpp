// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The reference for the start-up benchmark: a bare Qt program that shows a
// white 851 x 481 window, centred as Tintara's is, with a label, a push button
// and a vertical scroll bar. Text brings up Qt's font and text engines, as any
// window with text must. The label's grey-blue ground (#3C5A78, from (20, 424)
// to (319, 455)) marks the window as painted: Qt flushes the window's first
// frame whole, so the point shows once the text has been drawn too.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(851, 481);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QLabel label(QStringLiteral("A label with text"), &window);
    label.setGeometry(20, 424, 300, 32);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette ground = label.palette();
    ground.setColor(QPalette::Window, QColor(0x3C, 0x5A, 0x78));
    ground.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(ground);
    label.setAutoFillBackground(true);
    QPushButton button(QStringLiteral("A button"), &window);
    button.setGeometry(600, 424, 120, 32);
    QScrollBar scrollBar(Qt::Vertical, &window);
    scrollBar.setGeometry(820, 10, 17, 460);
    scrollBar.setRange(0, 100);

    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
