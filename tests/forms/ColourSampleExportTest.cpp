#include "ErrorBoxRecorder.h"
#include "Form1Fixture.h"
#include "JpegDecode.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace tintara {
namespace {

using testing_support::DecodeJpeg;
using testing_support::ReadFileBytes;

class ColourSampleExportTest : public testing_support::Form1Test {
protected:
    // Answers the save dialog with a name in the scratch folder (or cancels),
    // recording the name it proposed.
    void AnswerSaveDialog(std::optional<QString> name)
    {
        Get<TSaveDialog>("SaveDialog1")->Executor = [this, name](TSaveDialog& dialog) {
            proposed.push_back(dialog.FileName);
            if (!name)
                return false;
            dialog.FileName = name->startsWith('/') ? *name : folder.filePath(*name);
            return true;
        };
    }

    TColor SampleColourIn(const QString& name) const
    {
        const auto jpeg = DecodeJpeg(ReadFileBytes(folder.filePath(name).toStdString()));
        EXPECT_EQ(jpeg.Width, 702);
        EXPECT_EQ(jpeg.Height, 540);
        const std::size_t middle = (270 * 702 + 351) * 3;
        return MakeColour(jpeg.Pixels[middle], jpeg.Pixels[middle + 1], jpeg.Pixels[middle + 2]);
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
    QStringList proposed;
};

TEST_F(ColourSampleExportTest, BothButtonsProposeTheColourNumberAndAppendJpg)
{
    AnswerSaveDialog(QStringLiteral("sky"));
    Click("Button3");
    AnswerSaveDialog(QStringLiteral("sky.jpg"));
    Click("Button5");
    EXPECT_EQ(proposed, (QStringList{"16777215", "12005866"}));
    EXPECT_EQ(Files(), (QStringList{"sky.jpg", "sky.jpg.jpg"}));
    EXPECT_EQ(SampleColourIn("sky.jpg"), clWhite);
    const TColor big = SampleColourIn("sky.jpg.jpg"); // (234, 49, 183) within JPEG's loss
    EXPECT_NEAR(RedOf(big), 234, 2);
    EXPECT_NEAR(GreenOf(big), 49, 2);
    EXPECT_NEAR(BlueOf(big), 183, 2);
    EXPECT_EQ(Get<TSaveDialog>("SaveDialog1")->FileName, folder.filePath("sky.jpg.jpg"));
}

TEST_F(ColourSampleExportTest, CancelWritesNothing)
{
    testing_support::TErrorBoxRecorder boxes;
    AnswerSaveDialog(std::nullopt);
    Click("Button3");
    Click("Button5");
    EXPECT_EQ(proposed.size(), 2);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(ColourSampleExportTest, ADroppedColourIsWhatTheNextSaveWrites)
{
    Click("Panel46"); // black
    Click("Panel8");
    QFile existing(folder.filePath("swatch.jpg"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    AnswerSaveDialog(QStringLiteral("swatch"));
    Click("Button5");
    EXPECT_EQ(proposed, QStringList{"0"});
    EXPECT_EQ(SampleColourIn("swatch.jpg"), clBlack); // replaced without a question
}

TEST_F(ColourSampleExportTest, AFailureShowsTheErrorBoxAndTheWindowGoesOn)
{
    testing_support::TErrorBoxRecorder boxes;
    AnswerSaveDialog(folder.filePath("missing/sample"));
    Click("Button3");
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text,
              QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(folder.filePath("missing/sample.jpg")));
    EXPECT_TRUE(Files().isEmpty());

    AnswerSaveDialog(QStringLiteral("after"));
    Click("Button3");
    EXPECT_EQ(Files(), QStringList{"after.jpg"});
}

} // namespace
} // namespace tintara
