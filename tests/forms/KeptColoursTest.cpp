// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// The colours a user leaves are there at the next start; a damaged file is
// moved aside and said once.
#include "ErrorBoxRecorder.h"
#include "GimpPalette.h"
#include "KeptColoursFile.h"
#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tintara {
namespace {

class KeptColoursTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        stateFolder = folder.filePath(QStringLiteral("state/tintara"));
    }

    // A new window, as at the program's next start.
    void Restart()
    {
        form.reset();
        form = std::make_unique<MainWindow>();
        form->keepColoursIn(stateFolder);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QString KeptFile() const { return QDir(stateFolder).filePath(QStringLiteral("colours.gpl")); }

    QByteArray ReadKeptFile() const
    {
        QFile file(KeptFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString stateFolder;
};

TEST_F(KeptColoursTest, WhatTheUserLeftIsThereAtTheNextStart)
{
    Restart();
    EXPECT_FALSE(QFile::exists(KeptFile())) << "nothing is written before a change";
    Click("Panel18");
    Click("Panel58");     // swatch 22 takes swatch 2's colour
    Click("Panel24");
    Click("Panel10");     // paint 1 takes swatch 5's colour
    ClickArrow("ScrollBar6", false); // share 3 down to 49
    ClickArrow("ScrollBar2", true);  // green up to 128
    const Colour mixed = ColourOf("Panel16");
    // Written a moment later without closing: a kill from now on loses nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadKeptFile().contains("# paint 3 #5262F5 share 49"); }, 5000));

    Restart();
    EXPECT_EQ(ColourOf("Panel58"), makeColour(0, 153, 125));
    EXPECT_EQ(ColourOf("Panel10"), makeColour(241, 78, 35));
    EXPECT_EQ(Caption("Label6"), QStringLiteral("49"));
    EXPECT_EQ(ColourOf("Panel16"), mixed);
    ExpectChannelColumns(127, 128, 127);
    EXPECT_EQ(ColourOf("Panel15"), makeColour(127, 128, 127));
    // Other programs read the swatches as a palette.
    const std::vector<Colour> palette = parseGimpPalette(ReadKeptFile().toStdString());
    ASSERT_EQ(palette.size(), 22u);
    EXPECT_EQ(palette[21], makeColour(0, 153, 125));
}

TEST_F(KeptColoursTest, ADamagedFileIsMovedAsideAndSaidOnce)
{
    QDir().mkpath(stateFolder);
    const QByteArray damaged("GIMP Palette\nName: Tintara\n  1   2   3\n# picked #zz\n");
    {
        QFile file(KeptFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    testing_support::ErrorBoxRecorder boxes;
    Restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.boxes.size() == 1u; }));
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("colours.damaged.gpl"))) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(ColourOf("Panel8"), makeColour(234, 49, 183)) << "the start colours";

    QFile aside(QDir(stateFolder).filePath(QStringLiteral("colours.damaged.gpl")));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged) << "nothing of the damaged file is overwritten";

    // The next change is kept afresh, and the next start says nothing.
    Click("Panel18");
    Click("Panel58");
    form.reset(); // closing writes what is waiting
    Restart();
    EXPECT_EQ(ColourOf("Panel58"), makeColour(0, 153, 125));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

} // namespace
} // namespace tintara
