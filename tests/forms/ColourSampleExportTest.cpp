#include "ErrorBoxRecorder.h"
#include "MainWindowFixture.h"
#include "JpegDecode.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace tintara {
namespace {

using testing_support::decodeJpeg;
using testing_support::readFileBytes;

class ColourSampleExportTest : public testing_support::MainWindowTest {
protected:
    // Answers the save dialog with a name in the scratch folder (or cancels),
    // recording the name it proposed.
    void AnswerSaveDialog(std::optional<QString> name)
    {
        Get<SaveFileDialog>("SaveDialog1")->setAnswerer([this, name](SaveFileDialog& dialog) {
            proposed.push_back(dialog.fileName());
            if (!name)
                return false;
            dialog.setFileName(name->startsWith('/') ? *name : folder.filePath(*name));
            return true;
        });
    }

    Colour SampleColourIn(const QString& name) const
    {
        const auto jpeg = decodeJpeg(readFileBytes(folder.filePath(name).toStdString()));
        EXPECT_EQ(jpeg.width, 702);
        EXPECT_EQ(jpeg.height, 540);
        const std::size_t middle = (270 * 702 + 351) * 3;
        return makeColour(jpeg.pixels[middle], jpeg.pixels[middle + 1], jpeg.pixels[middle + 2]);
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
    EXPECT_EQ(SampleColourIn("sky.jpg"), colours::white);
    const Colour big = SampleColourIn("sky.jpg.jpg"); // (234, 49, 183) within JPEG's loss
    EXPECT_NEAR(redOf(big), 234, 2);
    EXPECT_NEAR(greenOf(big), 49, 2);
    EXPECT_NEAR(blueOf(big), 183, 2);
    EXPECT_EQ(Get<SaveFileDialog>("SaveDialog1")->fileName(), folder.filePath("sky.jpg.jpg"));
}

TEST_F(ColourSampleExportTest, CancelWritesNothing)
{
    testing_support::ErrorBoxRecorder boxes;
    AnswerSaveDialog(std::nullopt);
    Click("Button3");
    Click("Button5");
    EXPECT_EQ(proposed.size(), 2);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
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
    EXPECT_EQ(SampleColourIn("swatch.jpg"), colours::black); // replaced without a question
}

TEST_F(ColourSampleExportTest, AFailureShowsTheErrorBoxAndTheWindowGoesOn)
{
    testing_support::ErrorBoxRecorder boxes;
    AnswerSaveDialog(folder.filePath("missing/sample"));
    Click("Button3");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(folder.filePath("missing/sample.jpg")));
    EXPECT_TRUE(Files().isEmpty());

    AnswerSaveDialog(QStringLiteral("after"));
    Click("Button3");
    EXPECT_EQ(Files(), QStringList{"after.jpg"});
}

} // namespace
} // namespace tintara
