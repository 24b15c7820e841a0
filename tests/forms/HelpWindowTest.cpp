#include "Form1Fixture.h"
#include "Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace tintara {
namespace {

class HelpWindowTest : public testing_support::Form1Test {
protected:
    void TearDown() override { TForm2::UrlOpener() = savedOpener; }

    // Clicks HELP and runs the checks inside its modal loop; returns once the
    // help window is closed (the checks close it; failing that, it is closed here).
    void WithHelpOpen(const std::function<void(TForm2&)>& inside)
    {
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            if (!help) {
                ADD_FAILURE() << "HELP opened no modal help window";
                return;
            }
            QPointer<TForm2> guard(help);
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
        return static_cast<int>(form->findChildren<TForm2*>().size());
    }

    std::function<void(const QUrl&)> savedOpener = TForm2::UrlOpener();
};

TEST_F(HelpWindowTest, OpensModallyWithItsTextAtTheTop)
{
    WithHelpOpen([this](TForm2& help) {
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
        EXPECT_EQ(help.size(), QSize(575, 399));
        EXPECT_EQ(help.minimumSize(), help.maximumSize());
        EXPECT_TRUE(help.isModal());
        EXPECT_FALSE(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(help.parent(), form.get());
        EXPECT_EQ(QApplication::focusWidget(), help.Memo1);
        EXPECT_EQ(help.Memo1->verticalScrollBar()->value(), 0);
        const QStringList lines = help.Memo1->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 21);
        EXPECT_EQ(lines[1], QStringLiteral("Creation of any colour."));
        EXPECT_EQ(lines[7], QStringLiteral("inscription \u00ABTO ADD COLOUR\u00BB,"));
        EXPECT_EQ(lines[15], QStringLiteral("The author of the program"));
        EXPECT_TRUE(lines[20].isEmpty());
        EXPECT_EQ(help.but1->text(), QStringLiteral("Exit"));
        EXPECT_EQ(help.But2->text(), QStringLiteral("Visit Web Site"));

        // The main window takes no input meanwhile.
        ClickThroughTheWindowSystem("Panel24");
        EXPECT_FALSE(form->Carrier().IsCarrying());
        QTest::mouseClick(help.but1, Qt::LeftButton);
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
    ClickThroughTheWindowSystem("Panel24");
    EXPECT_TRUE(form->Carrier().IsCarrying());
}

TEST_F(HelpWindowTest, TheTextCanBeCopiedButNotChanged)
{
    WithHelpOpen([](TForm2& help) {
        const QString text = help.Memo1->toPlainText();
        QTest::keyClicks(help.Memo1, QStringLiteral("typed"));
        QTest::keyClick(help.Memo1, Qt::Key_Backspace);
        QTest::keyClick(help.Memo1, Qt::Key_Delete);
        EXPECT_EQ(help.Memo1->toPlainText(), text);
        QTest::keyClick(help.Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(help.Memo1, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        help.close();
    });
}

TEST_F(HelpWindowTest, EscLeavesItOpenAndEnterPressesOnlyAFocusedButton)
{
    WithHelpOpen([](TForm2& help) {
        QTest::keyClick(help.Memo1, Qt::Key_Escape);
        QTest::keyClick(help.Memo1, Qt::Key_Return);
        EXPECT_TRUE(help.isVisible());
        QTest::keyClick(help.Memo1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.but1);
        QTest::keyClick(help.but1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.But2);
        QTest::keyClick(help.But2, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), help.Memo1);
        QTest::keyClick(help.Memo1, Qt::Key_Tab);
        QTest::keyClick(help.but1, Qt::Key_Return);
        EXPECT_FALSE(help.isVisible());
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
}

TEST_F(HelpWindowTest, TheCloseButtonClosesAndTheNextHelpIsFresh)
{
    // The allocator may well hand the second window the first one's address,
    // so freshness is told by a mark left on the first, not by its address.
    QPointer<TForm2> first;
    WithHelpOpen([&first](TForm2& help) {
        first = &help;
        help.setProperty("seenBefore", true);
        help.Memo1->verticalScrollBar()->setValue(help.Memo1->verticalScrollBar()->maximum());
        help.windowHandle()->close(); // as the title bar's close button
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
    EXPECT_TRUE(first.isNull());
    WithHelpOpen([](TForm2& help) {
        EXPECT_FALSE(help.property("seenBefore").isValid());
        EXPECT_EQ(help.Memo1->verticalScrollBar()->value(), 0);
        QTest::mouseClick(help.but1, Qt::LeftButton);
    });
    EXPECT_EQ(HelpWindowsAlive(), 0);
}

TEST_F(HelpWindowTest, VisitWebSiteAsksForThePageEachTimeAndStaysOpen)
{
    std::vector<QUrl> asked;
    TForm2::UrlOpener() = [&asked](const QUrl& url) { asked.push_back(url); };
    WithHelpOpen([](TForm2& help) {
        QTest::mouseClick(help.But2, Qt::LeftButton);
        QTest::mouseClick(help.But2, Qt::LeftButton);
        EXPECT_TRUE(help.isVisible());
        help.close();
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], TForm2::WebSiteAddress());
    EXPECT_EQ(asked[1], TForm2::WebSiteAddress());
    EXPECT_TRUE(TForm2::WebSiteAddress().isValid());
    EXPECT_EQ(TForm2::WebSiteAddress().scheme(), QStringLiteral("https"));
}

} // namespace
} // namespace tintara
