#pragma once

#include "ColourConversion.h"
#include "Dialogs.h"
#include "Gauge.h"
#include "Image.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tintara::testing_support {

// A real main window, shown on the offscreen platform and driven by real
// mouse and key events.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T = QWidget>
    T* Get(const char* name) const
    {
        T* component = form->Component<T>(QString::fromLatin1(name));
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    void Click(const char* name) const
    {
        QWidget* widget = Get(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    TColor ColourOf(const char* panel) const { return FromQColor(Get<TPanel>(panel)->Color()); }
    TColor StripColour() const { return FromQColor(Get<TImage>("Image2")->Canvas().BrushColor()); }
    QString Caption(const char* label) const { return Get<QLabel>(label)->text(); }
    bool Carrying() const { return Get<QLabel>("Label9")->isVisible(); }

    // A click on the up or down arrow of a vertical slider.
    void ClickArrow(const char* scrollBar, bool up) const
    {
        QWidget* bar = Get(scrollBar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, up ? 3 : bar->height() - 3));
    }

    // Answers the colour dialog with a colour, or cancels it.
    void AnswerColourDialog(std::optional<QColor> answer, QColor* openedOn = nullptr)
    {
        Get<TColorDialog>("ColorDialog1")->Executor = [answer, openedOn](TColorDialog& dialog) {
            if (openedOn)
                *openedOn = dialog.Color;
            if (!answer)
                return false;
            dialog.Color = *answer;
            return true;
        };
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
            EXPECT_EQ(Get<TScrollBar>(bars[i])->Position(), 255 - values[i]) << bars[i];
            EXPECT_EQ(Get<TGauge>(gauges[i])->Progress(), values[i]) << gauges[i];
        }
    }

    std::unique_ptr<TForm1> form;
};

} // namespace tintara::testing_support
