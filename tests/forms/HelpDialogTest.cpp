// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "MainWindowFixture.h"
#include "ErrorBoxRecorder.h"
#include "HelpDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace tintara {
namespace {

class HelpDialogTest : public testing_support::MainWindowTest {
protected:
    void TearDown() override { HelpDialog::setUrlOpener(savedOpener); }

    // Clicks HELP and runs the checks inside its modal loop; returns once the
    // help window is closed (the checks close it; failing that, it is closed here).
    void WithHelpOpen(const std::function<void(HelpDialog&)>& inside)
    {
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
            if (!help) {
                ADD_FAILURE() << "HELP opened no modal help window";
                return;
            }
            QPointer<HelpDialog> guard(help);
            EXPECT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
            inside(*help);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the help window stayed open";
                guard->close();
            }
        });
        Click("Button4");
    }

    // A click that takes the road of a real one, through the window system,
    // where a window blocked by a modal one loses it.
    void ClickThroughTheWindowSystem(const char* name) const
    {
        QWidget* widget = Get(name);
        const QPoint at = widget->mapTo(form.get(), widget->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    }

    int HelpWindowsAlive() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(form->findChildren<HelpDialog*>().size());
    }

    HelpDialog::UrlOpener savedOpener = HelpDialog::urlOpener();
};

TEST_F(HelpDialogTest, OpensModallyWithItsTextAtTheTop)
{
    WithHelpOpen([this](HelpDialog& help) {
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
        EXPECT_EQ(help.size(), QSize(575, 399));
        EXPECT_EQ(help.minimumSize(), help.maximumSize());
        EXPECT_TRUE(help.isModal());
        EXPECT_FALSE(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(help.parent(), form.get());
        EXPECT_EQ(QApplication::focusWidget(), help.helpText());
        EXPECT_EQ(help.helpText()->verticalScrollBar()->value(), 0);
        const QStringList lines = help.helpText()->toPlainText().split(QLatin1Char('\n'));
        // The design's 21 lines, then how the paints mix, the paints, the keys and the menus.
        ASSERT_GE(lines.size(), 45);
        EXPECT_EQ(lines[1], QStringLiteral("Creation of any colour."));
        EXPECT_EQ(lines[7], QStringLiteral("inscription \u00ABTO ADD COLOUR\u00BB,"));
        EXPECT_EQ(lines[15], QStringLiteral("The author of the program"));
        EXPECT_TRUE(lines[20].isEmpty());
        EXPECT_EQ(lines[21], QStringLiteral("Mixing like light or like paint."));
        EXPECT_EQ(lines[31], QStringLiteral("Paints like the tubes."));
        EXPECT_TRUE(lines[38].isEmpty());
        // Every key is told, and every line fits the text's width without wrapping.
        const QString text = help.helpText()->toPlainText();
        for (const char* key : {"L ", "P ", "Ctrl+M", "Ctrl+L", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+C", "Ctrl+V", "Esc",
                                "F1", "Ctrl+Shift+M", "right button"})
            EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
        const QFontMetrics metrics(help.helpText()->font());
        const int width = help.helpText()->viewport()->width() - 2 * int(help.helpText()->document()->documentMargin());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        EXPECT_EQ(help.exitButton()->text(), QStringLiteral("Exit"));
        EXPECT_EQ(help.webSiteButton()->text(), QStringLiteral("Visit Web Site"));

        // The main window takes no input meanwhile.
        ClickThroughTheWindowSystem("Panel24");
        EXPECT_FALSE(form->model().carrier().isCarrying());
        QTest::mouseClick(help.exitButton(), Qt::LeftButton);
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
    ClickThroughTheWindowSystem("Panel24");
    EXPECT_TRUE(form->model().carrier().isCarrying());
}

TEST_F(HelpDialogTest, TheScrollBarShowsItsHandleAtTheTopAndDraggingItDownScrollsDown)
{
    WithHelpOpen([](HelpDialog& help) {
        QPlainTextEdit& text = *help.helpText();
        testing_support::expectHandleAtTheTopAndDragDown(*text.verticalScrollBar());
        EXPECT_GT(text.cursorForPosition(QPoint(4, 4)).blockNumber(), 0) << "the text did not move down";
        help.close();
    });
}

TEST_F(HelpDialogTest, TheTextCanBeCopiedButNotChanged)
{
    WithHelpOpen([](HelpDialog& help) {
        const QString text = help.helpText()->toPlainText();
        QTest::keyClicks(help.helpText(), QStringLiteral("typed"));
        QTest::keyClick(help.helpText(), Qt::Key_Backspace);
        QTest::keyClick(help.helpText(), Qt::Key_Delete);
        EXPECT_EQ(help.helpText()->toPlainText(), text);
        QTest::keyClick(help.helpText(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(help.helpText(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        help.close();
    });
}

TEST_F(HelpDialogTest, EscClosesItWhereverTheFocusIs)
{
    // The text, and each button, since a focused button must not take Esc for itself.
    const std::function<QWidget*(HelpDialog&)> focused[] = {
        [](HelpDialog& help) { return static_cast<QWidget*>(help.helpText()); },
        [](HelpDialog& help) { return static_cast<QWidget*>(help.exitButton()); },
        [](HelpDialog& help) { return static_cast<QWidget*>(help.webSiteButton()); },
    };
    std::vector<QUrl> asked;
    HelpDialog::setUrlOpener([&asked](const QUrl& url) {
        asked.push_back(url);
        return true;
    });
    for (const auto& widgetOf : focused) {
        WithHelpOpen([&widgetOf](HelpDialog& help) {
            QWidget* widget = widgetOf(help);
            widget->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }));
            // Through the window system, as a key pressed on the keyboard arrives.
            QPointer<HelpDialog> guard(&help);
            QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([guard] { return !guard || !guard->isVisible(); }));
        });
        EXPECT_EQ(HelpWindowsAlive(), 0);
    }
    EXPECT_TRUE(asked.empty()); // Esc pressed no button
}

TEST_F(HelpDialogTest, EnterPressesOnlyAFocusedButton)
{
    WithHelpOpen([](HelpDialog& help) {
        QTest::keyClick(help.helpText(), Qt::Key_Return);
        EXPECT_TRUE(help.isVisible());
        QTest::keyClick(help.helpText(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.exitButton());
        QTest::keyClick(help.exitButton(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.webSiteButton());
        QTest::keyClick(help.webSiteButton(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.helpText());
        QTest::keyClick(help.helpText(), Qt::Key_Tab);
        QTest::keyClick(help.exitButton(), Qt::Key_Return);
        EXPECT_FALSE(help.isVisible());
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
}

TEST_F(HelpDialogTest, TheCloseButtonClosesAndTheNextHelpIsFresh)
{
    // The allocator may well hand the second window the first one's address,
    // so freshness is told by a mark left on the first, not by its address.
    QPointer<HelpDialog> first;
    WithHelpOpen([&first](HelpDialog& help) {
        first = &help;
        help.setProperty("seenBefore", true);
        help.helpText()->verticalScrollBar()->setValue(help.helpText()->verticalScrollBar()->maximum());
        help.windowHandle()->close(); // as the title bar's close button
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
    EXPECT_TRUE(first.isNull());
    WithHelpOpen([](HelpDialog& help) {
        EXPECT_FALSE(help.property("seenBefore").isValid());
        EXPECT_EQ(help.helpText()->verticalScrollBar()->value(), 0);
        QTest::mouseClick(help.exitButton(), Qt::LeftButton);
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
}

TEST_F(HelpDialogTest, VisitWebSiteAsksForThePageEachTimeAndStaysOpen)
{
    std::vector<QUrl> asked;
    HelpDialog::setUrlOpener([&asked](const QUrl& url) {
        asked.push_back(url);
        return true;
    });
    WithHelpOpen([](HelpDialog& help) {
        QTest::mouseClick(help.webSiteButton(), Qt::LeftButton);
        QTest::mouseClick(help.webSiteButton(), Qt::LeftButton);
        EXPECT_TRUE(help.isVisible());
        help.close();
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], HelpDialog::webSiteAddress());
    EXPECT_EQ(asked[1], HelpDialog::webSiteAddress());
    EXPECT_TRUE(HelpDialog::webSiteAddress().isValid());
    EXPECT_EQ(HelpDialog::webSiteAddress().scheme(), QStringLiteral("https"));
}

TEST_F(HelpDialogTest, AWebSiteThatNoBrowserCanShowIsReported)
{
    HelpDialog::setUrlOpener([](const QUrl&) { return false; });
    testing_support::ErrorBoxRecorder boxes;
    WithHelpOpen([](HelpDialog& help) {
        QTest::mouseClick(help.webSiteButton(), Qt::LeftButton);
        EXPECT_TRUE(help.isVisible());
        help.close();
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("No web browser could be started to show %1.").arg(HelpDialog::webSiteAddress().toString()));
}

} // namespace
} // namespace tintara
