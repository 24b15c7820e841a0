// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ErrorBoxRecorder.h"
#include "MainWindowFixture.h"
#include "JpegDecode.h"
#include "QuestionBox.h"
#include "SampleSaving.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <optional>

namespace tintara {
namespace {

using testing_support::decodeJpeg;
using testing_support::readFileBytes;

// Drives the window's two save buttons from click to file, with scripted answers standing in for
// the save dialog and the replace question. A test installs its answers first, then Save clicks,
// lets the write finish and delivers pending events, after which the files, the recorded proposals
// and questions, and any error boxes can be checked. Answers stay installed until replaced, so one
// answer may serve several saves, and the recorded lists grow through a test. Names resolve inside
// a temporary folder owned by the fixture, which GoogleTest builds anew for each test.
class ColourSampleExportTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A real question would wait for an answer that never comes.
        Get<QuestionBox>("replaceQuestion")->setAnswerer([](QuestionBox& question) {
            ADD_FAILURE() << "unexpected question: " << question.text().toStdString();
            // False counts as No, so an unexpected question fails the test without also replacing
            // the file.
            return false;
        });
    }

    // Clicks a SAVE button and waits until the sample is written, and a
    // failure's error box has shown.
    void Save(const char* button)
    {
        Click(button);
        // The wait has to come before the events are processed: a failed write's box is only there
        // to be delivered once the write has ended. Checks placed right after Save rely on both
        // steps.
        form->findChild<SampleSaving*>()->waitForWrites();
        QCoreApplication::processEvents();
    }

    // The dialog shown again after No to replacing a file holds the whole name
    // typed; the window proposes only bare colour numbers.
    static bool BackAfterNo(const SaveFileDialog& dialog) { return QDir::isAbsolutePath(dialog.fileName()); }

    // Answers the save dialog with a name in the scratch folder (or cancels),
    // recording the name it proposed.
    // The type chosen in the dialog: 0 a JPEG sample, 1 an exact PNG sample.
    void AnswerSaveDialog(std::optional<QString> name, int type = 0)
    {
        // Name and type are captured by value because the answerer runs later, during Save, when
        // this function's arguments are gone.
        Get<SaveFileDialog>("SaveDialog1")->setAnswerer([this, name, type](SaveFileDialog& dialog) {
            // Recorded before any early return, so cancelled dialogs count too, and a No adds a
            // second entry: first "16777215", then the full path.
            proposed.push_back(dialog.fileName());
            // Back after No to replacing, the name still typed: the user gives up.
            if (!name || BackAfterNo(dialog))
                return false;
            // An absolute name passes through unchanged, since QTemporaryDir::filePath accepts
            // only relative ones. A bare name such as "strip" lands in the scratch folder.
            dialog.setFileName(name->startsWith('/') ? *name : folder.filePath(*name));
            dialog.setSelectedFilter(type);
            return true;
        });
    }

    // Answers the question before a replacement, recording what it asked.
    void AnswerReplaceQuestion(bool replace)
    {
        Get<QuestionBox>("replaceQuestion")->setAnswerer([this, replace](QuestionBox& question) {
            asked.push_back(question.text());
            return replace;
        });
    }

    // Takes the name as it is saved, extension included: after typing "precious" the question is
    // about precious.jpg, so that is what must be passed here.
    QString Asking(const QString& name) const
    {
        return QStringLiteral("A file named \"%1\" already exists. Replace it with the new colour sample?")
            .arg(folder.filePath(name));
    }

    // Decodes the sample and reads one pixel at its centre, away from the edges. A missing or
    // undecodable file cannot give the expected colour, so this also shows that a real JPEG was
    // written.
    Colour SampleColourIn(const QString& name) const
    {
        const auto jpeg = decodeJpeg(readFileBytes(folder.filePath(name).toStdString()));
        EXPECT_EQ(jpeg.width, 702);
        EXPECT_EQ(jpeg.height, 540);
        // Three bytes per pixel, row by row: row 270 of 540, column 351 of 702, gives (189540 +
        // 351) * 3 = 569673, the red byte, with green and blue after it.
        const std::size_t middle = (270 * 702 + 351) * 3;
        return makeColour(jpeg.pixels[middle], jpeg.pixels[middle + 1], jpeg.pixels[middle + 2]);
    }

    // Creates the file or truncates an existing one; the bytes are flushed when the QFile goes out
    // of scope. A failed ASSERT leaves only this helper, not the calling test.
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // If the file cannot be opened, the failure is recorded and an empty array comes back, so the
    // caller goes on.
    QByteArray Contents(const QString& name) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // Hidden entries and folders are included so that a leftover temporary file or a stray folder
    // breaks the comparison. QDir sorts by name, ignoring case, so expected lists must be in that
    // order.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
    QStringList proposed;
    QStringList asked;
};

// Compared byte for byte to prove that a file was left alone.
const QByteArray Photo = QByteArrayLiteral("\xFF\xD8 a holiday photo, not a sample");

TEST_F(ColourSampleExportTest, BothButtonsProposeTheColourNumber)
{
    AnswerSaveDialog(QStringLiteral("strip"));
    Save("Button3");
    AnswerSaveDialog(QStringLiteral("swatch"));
    Save("Button5");
    // The number holds red in the lowest byte: 183 * 65536 + 49 * 256 + 234 = 12005866, and white
    // is 16777215.
    EXPECT_EQ(proposed, (QStringList{"16777215", "12005866"}));
    EXPECT_EQ(SampleColourIn("strip.jpg"), colours::white);
    const Colour big = SampleColourIn("swatch.jpg"); // (234, 49, 183) within JPEG's loss
    EXPECT_NEAR(redOf(big), 234, 2);
    EXPECT_NEAR(greenOf(big), 49, 2);
    EXPECT_NEAR(blueOf(big), 183, 2);
}

TEST_F(ColourSampleExportTest, TheChosenTypeDecidesTheExtensionAdded)
{
    EXPECT_EQ(nameFiltersOf(Get<SaveFileDialog>("SaveDialog1")->filter()),
              (QStringList{"JPEG sample (*.jpg *.jpeg)", "Exact PNG sample (*.png)"}));
    // The type adds its extension to a bare name; a name's own extension wins.
    const struct {
        const char* typed;
        int type;
        const char* saved;
    } cases[] = {{"sky", 1, "sky.png"}, {"sea", 0, "sea.jpg"}, {"lake.jpg", 1, "lake.jpg"}, {"pond.png", 0, "pond.png"}};
    // Each case saves under a new name, so the question from SetUp that fails the test is not
    // reached.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        AnswerSaveDialog(QString::fromLatin1(c.typed), c.type);
        Save("Button3");
        // The dialog keeps the final name, with the extension that was added, and not just what
        // was typed.
        EXPECT_EQ(Get<SaveFileDialog>("SaveDialog1")->fileName(), folder.filePath(QString::fromLatin1(c.saved)));
        const QByteArray bytes = Contents(QString::fromLatin1(c.saved));
        // Both sides must agree, so the contents follow the extension and not the chosen type:
        // lake.jpg with type 1 must not start as a PNG, while pond.png with type 0 must.
        EXPECT_EQ(bytes.startsWith("\x89PNG"), QString::fromLatin1(c.saved).endsWith(QLatin1String(".png")));
    }
}

TEST_F(ColourSampleExportTest, JpgIsAppendedOnlyToANameWithoutAJpegOrPngExtension)
{
    // The window's design appended ".jpg" always: "sky.jpg" became "sky.jpg.jpg".
    const std::pair<QString, QString> cases[] = {
        {"sky", "sky.jpg"}, {"sea.JPG", "sea.JPG"}, {"a.jpeg", "a.jpeg"}, {"b.png", "b.png"}};
    QStringList written;
    for (const auto& [typed, saved] : cases) {
        AnswerSaveDialog(typed);
        Save("Button3");
        EXPECT_EQ(Get<SaveFileDialog>("SaveDialog1")->fileName(), folder.filePath(saved));
        written << saved;
    }
    // Brings the names into the order Files() returns; the whole-list comparison then also rules
    // out extra files such as sea.JPG.jpg.
    written.sort();
    EXPECT_EQ(Files(), written);
    EXPECT_EQ(SampleColourIn("sea.JPG"), colours::white);
}

TEST_F(ColourSampleExportTest, ReplacingAFileAsksFirstAndNoKeepsIt)
{
    testing_support::ErrorBoxRecorder boxes;
    WriteFile(QStringLiteral("precious.jpg"), Photo);

    AnswerReplaceQuestion(false);
    AnswerSaveDialog(QStringLiteral("precious"));
    Save("Button3");
    // Exactly one question: after No the dialog returns, and the answerer gives up there instead
    // of offering the same name again.
    EXPECT_EQ(asked, QStringList{Asking("precious.jpg")});
    EXPECT_EQ(Contents(QStringLiteral("precious.jpg")), Photo);
    // No went back to the file dialog with the name still typed.
    EXPECT_EQ(proposed.back(), folder.filePath(QStringLiteral("precious.jpg")));

    AnswerReplaceQuestion(true);
    // The answerer for "precious" is still installed. The proposal is a bare number again, so it
    // is not mistaken for a return after No.
    Save("Button5");
    EXPECT_EQ(asked.size(), 2);
    const Colour big = SampleColourIn("precious.jpg");
    // Red 234 tells this sample from the white one of Button3, whose red is 255.
    EXPECT_NEAR(redOf(big), 234, 2);

    // A new name asks nothing.
    AnswerSaveDialog(QStringLiteral("fresh"));
    Save("Button3");
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Files(), (QStringList{"fresh.jpg", "precious.jpg"}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ColourSampleExportTest, TheProposedNameAsksOnceItsFileExists)
{
    AnswerReplaceQuestion(false);
    // The first save takes "16777215" and meets no file. The second takes the same name, gets No,
    // and sees the dialog again with an absolute path, where it must cancel or it would offer the
    // name once more.
    Get<SaveFileDialog>("SaveDialog1")->setAnswerer([this](SaveFileDialog& dialog) {
        if (BackAfterNo(dialog))
            return false;
        dialog.setFileName(folder.filePath(dialog.fileName())); // the proposal, taken as it is
        return true;
    });
    Save("Button3");
    EXPECT_TRUE(asked.isEmpty());
    const QByteArray first = Contents(QStringLiteral("16777215.jpg"));
    Save("Button3");
    EXPECT_EQ(asked, QStringList{Asking("16777215.jpg")});
    EXPECT_EQ(Contents(QStringLiteral("16777215.jpg")), first);
}

TEST_F(ColourSampleExportTest, TheRealQuestionKeepsTheFileOnEnterAndEscAndReplacesOnAltY)
{
    // An empty answerer removes the scripted reply, so a real modal QMessageBox opens and has to
    // be answered by key presses.
    Get<QuestionBox>("replaceQuestion")->setAnswerer({});
    AnswerSaveDialog(QStringLiteral("precious.jpg"));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool replaced;
    };
    const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, false},
                          {Qt::Key_Enter, Qt::KeypadModifier, false},
                          {Qt::Key_Escape, Qt::NoModifier, false},
                          {Qt::Key_Y, Qt::AltModifier, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // Restores the photo so that each key starts from the same file.
        WriteFile(QStringLiteral("precious.jpg"), Photo);
        QString text;
        // Queued before Save because the question blocks inside it; the timer then fires in the
        // box's own event loop. The references stay valid since Save processes events before this
        // pass of the loop ends.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no question shown";
                return;
            }
            // The box may be deleted once the key closes it; the guard then turns null, where the
            // plain pointer would dangle.
            QPointer<QMessageBox> guard(box);
            // A key sent before the box is active might not reach its buttons.
            EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            text = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Tintara"));
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            // Sent to the window and not to a button, so Qt itself picks the button: the default
            // one for Enter, the escape button for Esc, the mnemonic's for Alt+Y.
            QTest::keyClick(box->windowHandle(), c.key, c.modifiers);
            // A mnemonic clicks its button as a mouse would, pressed for a moment.
            (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the key left the question open";
                // Ends the modal loop by hand; otherwise Save would not return and the test would
                // hang.
                guard->done(QMessageBox::No);
            }
        });
        Save("Button3");
        // The text stays empty if no box was found, so this fails as well in that case.
        EXPECT_EQ(text, Asking("precious.jpg"));
        if (c.replaced) {
            EXPECT_EQ(SampleColourIn("precious.jpg"), colours::white);
        } else {
            EXPECT_EQ(Contents(QStringLiteral("precious.jpg")), Photo);
        }
        EXPECT_EQ(Files(), QStringList{"precious.jpg"});
    }
}

TEST_F(ColourSampleExportTest, CancelWritesNothing)
{
    testing_support::ErrorBoxRecorder boxes;
    AnswerSaveDialog(std::nullopt);
    Save("Button3");
    Save("Button5");
    // One entry per button: each opened the dialog once and did not ask again after the cancel.
    EXPECT_EQ(proposed.size(), 2);
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ColourSampleExportTest, ADroppedColourIsWhatTheNextSaveWrites)
{
    Click("Panel46"); // black
    Click("Panel8");
    // Old contents put the save on the replacing path, and they would not decode if they were left
    // in place.
    WriteFile(QStringLiteral("swatch.jpg"), "old");

    AnswerReplaceQuestion(true);
    AnswerSaveDialog(QStringLiteral("swatch"));
    Save("Button5");
    // Black is 0 in the colour number, so the proposal has moved on from 12005866.
    EXPECT_EQ(proposed, QStringList{"0"});
    EXPECT_EQ(SampleColourIn("swatch.jpg"), colours::black);
}

TEST_F(ColourSampleExportTest, AFailureShowsTheErrorBoxAndTheWindowGoesOn)
{
    testing_support::ErrorBoxRecorder boxes;
    // The "missing" folder does not exist, so creating the file fails. The path is already
    // absolute and is used as given.
    AnswerSaveDialog(folder.filePath("missing/sample"));
    Save("Button3");
    // ASSERT, because the next check indexes the list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(folder.filePath("missing/sample.jpg")));
    // Folders are listed too, so this also shows that "missing" was not created on the way.
    EXPECT_TRUE(Files().isEmpty());

    // A file that may not be replaced (its other name would keep the photo) stays as it was.
    WriteFile(QStringLiteral("photo.jpg"), Photo);
    // Gives one file two names. The temporaries from encodeName live until the whole call ends,
    // which keeps both constData pointers valid.
    ASSERT_EQ(::link(QFile::encodeName(folder.filePath("photo.jpg")).constData(),
                     QFile::encodeName(folder.filePath("same-photo.jpg")).constData()), 0);
    // The answer is Yes, so it is the refused write, and not a No, that keeps the photo.
    AnswerReplaceQuestion(true);
    AnswerSaveDialog(QStringLiteral("photo"));
    Save("Button3");
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text,
              QStringLiteral("Cannot write file \"%1\". It has other hard links, which replacing it would break.")
                  .arg(folder.filePath("photo.jpg")));
    EXPECT_EQ(Contents(QStringLiteral("photo.jpg")), Photo);
    EXPECT_EQ(Contents(QStringLiteral("same-photo.jpg")), Photo);

    AnswerSaveDialog(QStringLiteral("after"));
    Save("Button3");
    // A normal save still works after both failures, and neither left a partial file behind.
    EXPECT_EQ(Files(), (QStringList{"after.jpg", "photo.jpg", "same-photo.jpg"}));
}

} // namespace
} // namespace tintara
