// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "BarGauge.h"
#include "CanvasImage.h"
#include "ColourConversion.h"
#include "ColourPanel.h"
#include "ColourMime.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "PictureLoader.h"
#include "UserScrollBar.h"

#include "ScrollBarParts.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tintara::testing_support {

// A real main window, shown on the offscreen platform and driven by real
// mouse and key events.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<MainWindow>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T = QWidget>
    T* Get(const char* name) const
    {
        T* component = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    void Click(const char* name) const
    {
        QWidget* widget = Get(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    Colour ColourOf(const char* panel) const { return fromQColor(Get<ColourPanel>(panel)->colour()); }
    Colour StripColour() const { return fromQColor(Get<CanvasImage>("Image2")->canvas().fillColour()); }
    QString Caption(const char* label) const { return Get<QLabel>(label)->text(); }
    bool Carrying() const { return Get<QLabel>("Label9")->isVisible(); }

    // Keys go to the active window, as after a menu or a dialog closed the window system makes it again.
    void Key(QKeySequence keys)
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
        QTest::keySequence(form.get(), keys);
    }

    PictureLoader* Loader() const { return form->findChild<PictureLoader*>(); }

    // Until the last picture read asked for has ended: shown, failed or cancelled.
    void WaitForPicture() const
    {
        if (PictureLoader* loader = Loader()) {
            EXPECT_TRUE(QTest::qWaitFor([loader] { return !loader->isLoading(); }, 60000));
        }
    }

    // A click on the up or down arrow of a vertical slider, wherever the style draws it.
    void ClickArrow(const char* scrollBar, bool up) const
    {
        auto* bar = Get<QScrollBar>(scrollBar);
        const QRect arrow = scrollBarPart(*bar, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    }

    // Answers the colour dialog with a colour, or cancels it.
    void AnswerColourDialog(std::optional<QColor> answer, QColor* openedOn = nullptr)
    {
        Get<ColourDialog>("ColorDialog1")->setAnswerer([answer, openedOn](ColourDialog& dialog) {
            if (openedOn)
                *openedOn = dialog.colour();
            if (!answer)
                return false;
            dialog.setColour(*answer);
            return true;
        });
    }

    // The three structure columns: label, slider position, gauge.
    void ExpectChannelColumns(int red, int green, int blue) const
    {
        const int values[] = {red, green, blue};
        const char* labels[] = {"Label1", "Label2", "Label3"};
        const char* bars[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};
        const char* gauges[] = {"Gauge1", "Gauge2", "Gauge3"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Caption(labels[i]), QString::number(values[i])) << labels[i];
            EXPECT_EQ(Get<UserScrollBar>(bars[i])->position(), 255 - values[i]) << bars[i];
            EXPECT_EQ(Get<BarGauge>(gauges[i])->value(), values[i]) << gauges[i];
        }
    }

    // A right click through the window system, as a user makes it; the menu
    // that opens is handed to `inside` (null when none opens) and then closed.
    void WithMenuOf(const char* place, const std::function<void(QMenu*)>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            inside(menu);
            if (menu && menu->isVisible())
                menu->close();
        });
        QWidget* widget = Get(place);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, widget->mapTo(form.get(), widget->rect().center()));
        if (!ran) { // no menu opened, so no modal loop ran the check
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ran);
    }

    static QStringList Entries(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* action : menu.actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return entries;
    }

    static QAction* Entry(const QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    // Chooses a menu entry with the keyboard, as a user does.
    static void Choose(QMenu* menu, const QString& text)
    {
        ASSERT_NE(menu, nullptr);
        QAction* action = Entry(*menu, text);
        ASSERT_NE(action, nullptr);
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    std::unique_ptr<MainWindow> form;
};

} // namespace tintara::testing_support
