// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ErrorBoxRecorder.h"
#include "MainWindowFixture.h"
#include "StreamedPng.h"
#include "PictureLoader.h"
#include "picture/ReferenceDecoding.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <QKeyEvent>
#include <QProgressDialog>

#include <zlib.h>

#include <QThreadPool>

#include "ReadingPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tintara {
namespace {

const QString Fixtures = QStringLiteral(TINTARA_FIXTURES);

// Points of the view inside the 40 x 30 fixtures, drawn at (0, 3, 351, 263).
constexpr QPoint LeftHalf(88, 135);
constexpr QPoint RightHalf(263, 135);
constexpr QPoint AboveThePicture(175, 1);

class PictureViewTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Get<OpenFileDialog>("OpenDialog1")->setAnswerer([this](OpenFileDialog& dialog) {
            startedFrom.push_back(dialog.fileName());
            if (!answer)
                return false;
            dialog.setFileName(*answer);
            return true;
        });
    }

    // OPEN with the dialog answering a file (or cancelled with nullopt),
    // and the read that it starts waited for.
    void Open(std::optional<QString> file, bool wait = true)
    {
        answer = std::move(file);
        Click("Button1");
        if (wait)
            WaitForPicture();
    }


    // A press on the view, and the colour it picked.
    Colour Pick(QPoint at) const
    {
        QTest::mouseClick(Get<CanvasImage>("Image1"), Qt::LeftButton, {}, at);
        return StripColour();
    }

    QImage View() const { return Get<CanvasImage>("Image1")->picture(); }

    // Drops files on the window as a file manager does.
    void Drop(const QList<QUrl>& urls, bool wait = true) const
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(400, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        if (wait)
            WaitForPicture();
    }

    QString Copy(const QString& fixture, const QString& name) const
    {
        const QString path = scratch.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(Fixtures + QLatin1Char('/') + fixture, path)) << name.toStdString();
        return path;
    }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static bool Near(Colour got, Colour want, int tolerance)
    {
        return std::abs(redOf(got) - redOf(want)) <= tolerance && std::abs(greenOf(got) - greenOf(want)) <= tolerance &&
               std::abs(blueOf(got) - blueOf(want)) <= tolerance;
    }

    void ExpectQuadrants(int tolerance) const
    {
        EXPECT_TRUE(Near(Pick(LeftHalf), makeColour(255, 0, 0), tolerance)) << std::hex << StripColour();
        EXPECT_TRUE(Near(Pick(RightHalf), makeColour(0, 0, 255), tolerance)) << std::hex << StripColour();
        EXPECT_EQ(Pick(AboveThePicture), colours::white);
    }

    std::optional<QString> answer;
    QStringList startedFrom;
    QTemporaryDir scratch;
};

TEST_F(PictureViewTest, EveryFormatOpensAndIsPicked)
{
    struct Case { const char* fixture; const char* name; int tolerance; };
    const Case cases[] = {
        {"quadrants.gif", "quadrants.gif", 0},   {"quadrants.png", "quadrants.png", 0},
        {"quadrants.jpg", "quadrants.jpg", 12},  {"quadrants.bmp", "quadrants.bmp", 0},
        {"quadrants.tif", "quadrants.tif", 0},   {"quadrants.ico", "quadrants.ico", 0},
        {"quadrants.emf", "quadrants.emf", 0},   {"quadrants.wmf", "quadrants.wmf", 0},
        // The content decides, not the name.
        {"quadrants.jpg", "photo.jpe", 12},      {"quadrants.jpg", "photo.jfif", 12},
        {"quadrants.bmp", "picture.dib", 0},     {"quadrants.bmp", "picture.rle", 0},
        {"quadrants.png", "misnamed.jpg", 0},    {"quadrants.gif", "no-extension", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Copy(QString::fromLatin1(c.fixture), QString::fromLatin1(c.name)));
        ExpectQuadrants(c.tolerance);
        EXPECT_EQ(View().size(), QSize(351, 270));
        EXPECT_EQ(View().format(), QImage::Format_RGB888);
    }
}

TEST_F(PictureViewTest, FirstFramesAndTransparency)
{
    Open(Fixtures + QStringLiteral("/animated.gif"));
    EXPECT_EQ(Pick(RightHalf), makeColour(255, 0, 0));
    Open(Fixtures + QStringLiteral("/two-pages.tif"));
    EXPECT_EQ(Pick(RightHalf), makeColour(255, 0, 0));
    Open(Fixtures + QStringLiteral("/transparent.png"));
    EXPECT_EQ(Pick(LeftHalf), colours::white);
    EXPECT_EQ(Pick(RightHalf), makeColour(0, 0, 255));
}

TEST_F(PictureViewTest, APortraitPictureLeavesWhiteBesideIt)
{
    QImage portrait(480, 640, QImage::Format_RGB32);
    portrait.fill(QColor(10, 200, 30));
    const QString path = scratch.filePath(QStringLiteral("portrait.png"));
    ASSERT_TRUE(portrait.save(path));
    Open(path);
    EXPECT_EQ(Pick(QPoint(10, 10)), colours::white);
    EXPECT_EQ(Pick(QPoint(74, 10)), makeColour(10, 200, 30));
    EXPECT_EQ(Pick(QPoint(275, 10)), makeColour(10, 200, 30));
    EXPECT_EQ(Pick(QPoint(276, 10)), colours::white);
}

TEST_F(PictureViewTest, OpenStartsFromTheLastNameAndCancelKeepsThePicture)
{
    const QString path = Copy(QStringLiteral("quadrants.png"), QStringLiteral("first.png"));
    Open(path);
    Open(std::nullopt);
    ExpectQuadrants(0);
    EXPECT_EQ(startedFrom, (QStringList{QString(), path}));
}

TEST_F(PictureViewTest, TheOpenDialogStartsOnAFilterThatShowsEveryKindOfPicture)
{
    auto* dialog = Get<OpenFileDialog>("OpenDialog1");
    const QStringList filters = nameFiltersOf(dialog->filter());
    ASSERT_GT(filters.size(), 1);
    const auto patternsOf = [](const QString& filter) {
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        return filter.mid(open + 1, filter.size() - open - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    EXPECT_EQ(dialog->filterIndex(), 1);
    EXPECT_TRUE(filters[0].startsWith(QLatin1String("All ")));
    const char* pictures[] = {"a.gif", "a.png",  "a.jpg",  "a.jpeg", "A.JPG", "a.bmp",  "a.tif",  "a.tiff",
                              "a.ico", "a.emf",  "a.wmf",  "a.heic", "a.heif", "a.avif", "a.webp", "A.WEBP",
                              "a.jxl"};
    for (const char* name : pictures)
        EXPECT_TRUE(QDir::match(patternsOf(filters[0]), QString::fromLatin1(name))) << name;
    for (const char* name : {"notes.txt", "swatches.gpl", "archive.gz"})
        EXPECT_FALSE(QDir::match(patternsOf(filters[0]), QString::fromLatin1(name))) << name;
    // Each further filter narrows the choice to some of the kinds.
    for (const QString& filter : filters.mid(1)) {
        const QStringList patterns = patternsOf(filter);
        EXPECT_TRUE(std::any_of(std::begin(pictures), std::end(pictures),
                                [&](const char* name) { return QDir::match(patterns, QString::fromLatin1(name)); }))
            << filter.toStdString();
    }
}

TEST_F(PictureViewTest, BadFilesShowTheErrorAndKeepTheView)
{
    const auto fixture = [](const char* name) {
        QFile f(Fixtures + QLatin1Char('/') + QLatin1String(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray jpeg = fixture("quadrants.jpg");
    const QByteArray png = fixture("quadrants.png");
    // A PNG header declaring 100000 x 100000 pixels, with a valid checksum.
    QByteArray absurd = png.left(33);
    absurd.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
    const QByteArray ihdr = absurd.mid(12, 17);
    const quint32 crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(ihdr.constData()), 17));
    absurd.replace(29, 4, QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0')));
    absurd += png.mid(33);

    QDir(scratch.path()).mkdir(QStringLiteral("folder.png"));
    const QString cases[] = {
        Write(QStringLiteral("empty.png"), {}),
        Write(QStringLiteral("truncated.jpg"), jpeg.left(jpeg.size() / 3)),
        // found by fuzzing: picture data cut short by an end marker (libjpeg would decode nothing for ever)
        Write(QStringLiteral("cut-short.jpg"), jpeg.left(jpeg.size() - 40) + "\xFF\xD9"),
        Write(QStringLiteral("truncated.png"), png.left(40)),
        Write(QStringLiteral("text.png"), "this is not a picture\n"),
        Write(QStringLiteral("absurd.png"), absurd),
        scratch.filePath(QStringLiteral("folder.png")),
        scratch.filePath(QStringLiteral("missing.png")),
        // found by fuzzing: a metafile header declaring a record of 900 MB
        Copy(QStringLiteral("oversized-record.wmf"), QStringLiteral("oversized-record.wmf")),
        // found by fuzzing: a chunk declaring 2 GB in a 300-byte PNG
        Copy(QStringLiteral("chunk-beyond-end.png"), QStringLiteral("chunk-beyond-end.png")),
    };
    const QImage before = View();
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        testing_support::ErrorBoxRecorder boxes;
        Open(path);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // One too large for the bounds says which it exceeds.
        const QString said = path.endsWith(QLatin1String("absurd.png"))
                                 ? QStringLiteral("The picture \"%1\" is too large to open: it has more than 1,073 "
                                                  "million pixels.")
                                 : QStringLiteral("The file \"%1\" could not be opened as a picture.");
        EXPECT_EQ(boxes.boxes[0].text, said.arg(path));
        EXPECT_EQ(View(), before);
    }
    Open(Fixtures + QStringLiteral("/quadrants.png")); // the program goes on
    ExpectQuadrants(0);
}

TEST_F(PictureViewTest, DropRules)
{
    struct Case { const char* name; bool opened; };
    const Case cases[] = {
        {"SUNSET.JPG", true},  {"a.JPEG", true},   {"b.Tiff", true},    {"c.JFIF", true},  {"d.rle", true},
        {"e.jpe", true},       {"f.jpa", true},    {"g.dib", true},     {"h.ico", true},   {"i.WMF", true},
        {"notes.txt", false},  {"a.gz", false},    {"bare-dot.", false}, {"x.jpg/photo", false},
        {"no-extension", false}, {"two.png.txt", false}, {".png.jpegx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ErrorBoxRecorder boxes;
        Open(Fixtures + QStringLiteral("/transparent.png")); // left half white, right half blue
        const QString path = Copy(QStringLiteral("quadrants.png"), QString::fromLatin1(c.name));
        Drop({QUrl::fromLocalFile(path)});
        EXPECT_EQ(Pick(LeftHalf), c.opened ? makeColour(255, 0, 0) : colours::white);
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(Get<OpenFileDialog>("OpenDialog1")->fileName(),
                  c.opened ? path : Fixtures + QStringLiteral("/transparent.png"));
    }
    // A remote address is not a file of this machine.
    Open(Fixtures + QStringLiteral("/transparent.png"));
    Drop({QUrl(QStringLiteral("https://example.org/photo.png"))});
    EXPECT_EQ(Pick(LeftHalf), colours::white);
}

TEST_F(PictureViewTest, AFileNamedOnTheCommandLineIsReadWhateverItsNameOrReportedWhenItCannotBe)
{
    // A picture whose name says nothing of its kind is read by its content.
    const QString bare = Copy(QStringLiteral("quadrants.png"), QStringLiteral("no-extension"));
    form->openNamedFile(QUrl::fromLocalFile(bare));
    WaitForPicture();
    ExpectQuadrants(0);
    EXPECT_EQ(Get<OpenFileDialog>("OpenDialog1")->fileName(), bare);

    const QString missing = scratch.filePath(QStringLiteral("gone.jpg"));
    const QString notes = Write(QStringLiteral("notes.txt"), "plain text\n");
    const struct {
        QUrl file;
        QString said;
    } cases[] = {
        {QUrl::fromLocalFile(missing), QStringLiteral("The file \"%1\" does not exist.").arg(missing)},
        {QUrl::fromLocalFile(notes), QStringLiteral("The file \"%1\" could not be opened as a picture.").arg(notes)},
        {QUrl(QStringLiteral("https://example.org/photo.png")),
         QStringLiteral("\"https://example.org/photo.png\" is no file on this computer.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toString().toStdString());
        const QImage before = View();
        testing_support::ErrorBoxRecorder boxes;
        form->openNamedFile(c.file);
        WaitForPicture();
        ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.boxes.empty(); }, 10000));
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes.front().text.startsWith(c.said)) << boxes.boxes.front().text.toStdString();
        EXPECT_EQ(View(), before);
    }
}

TEST_F(PictureViewTest, OnlyTheFirstDroppedFileCountsAndOpenStartsFromIt)
{
    const QString first = Copy(QStringLiteral("quadrants.png"), QStringLiteral("first.png"));
    const QString second = Copy(QStringLiteral("transparent.png"), QStringLiteral("second.png"));
    Drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(second)});
    ExpectQuadrants(0);
    EXPECT_TRUE(startedFrom.isEmpty()); // a drop shows no dialog
    Open(std::nullopt);
    EXPECT_EQ(startedFrom, QStringList{first});
}

TEST_F(PictureViewTest, ADroppedTextFileNamedPngShowsTheError)
{
    const QImage before = View();
    const QString path = Write(QStringLiteral("notes.png"), "plain text\n");
    testing_support::ErrorBoxRecorder boxes;
    Drop({QUrl::fromLocalFile(path)});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains(path));
    EXPECT_EQ(View(), before);
    // A later drop is handled as usual.
    Drop({QUrl::fromLocalFile(Copy(QStringLiteral("quadrants.png"), QStringLiteral("ok.png")))});
    ExpectQuadrants(0);
}

TEST_F(PictureViewTest, ALongDroppedNameIsUsedWhole)
{
    QString folder;
    while (folder.size() < 1100)
        folder += QStringLiteral("a-rather-long-folder-name-for-testing/");
    const QString path = Copy(QStringLiteral("quadrants.png"), folder + QStringLiteral("photo.png"));
    ASSERT_GT(path.size(), 1000);
    Drop({QUrl::fromLocalFile(path)});
    ExpectQuadrants(0);
    EXPECT_EQ(Get<OpenFileDialog>("OpenDialog1")->fileName(), path);
}

// The phone photo: stored landscape with EXIF orientation 6, in Adobe RGB.
// What a colour-managed viewer shows: lcms2's jpgicc into sRGB, turned a
// quarter clockwise by netpbm's pamflip.
const QString PhonePhoto = QStringLiteral("photo-AdobeRGB1998-orientation-6.jpg");
const QString PhonePhotoReference =
    QStringLiteral("jpgicc -t1 -q100 %1 out.jpg >/dev/null && djpeg out.jpg | pamflip -cw");

TEST_F(PictureViewTest, APhonePhotoStandsUprightInItsColoursThroughOpenDropAndPaste)
{
    const QString path = Copy(PhonePhoto, PhonePhoto);
    const QImage reference = testing_support::referenceDecoding(PhonePhotoReference, path);
    ASSERT_EQ(reference.size(), QSize(480, 640));
    for (const char* way : {"opened", "dropped", "pasted"}) {
        SCOPED_TRACE(way);
        Open(Fixtures + QStringLiteral("/quadrants.png"));
        if (qstrcmp(way, "dropped") == 0) {
            Drop({QUrl::fromLocalFile(path)});
        } else if (qstrcmp(way, "pasted") == 0) {
            QFile photo(path);
            ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
            auto* data = new QMimeData;
            data->setData(QStringLiteral("image/jpeg"), photo.readAll());
            QGuiApplication::clipboard()->setMimeData(data);
            Key(QKeySequence::Paste);
            WaitForPicture();
        } else {
            Open(path);
        }
        testing_support::expectViewMatches(View(), reference, 2, true, PhonePhoto.toStdString());
        // Upright, the photo is portrait: white beside it.
        EXPECT_EQ(Pick(QPoint(30, 135)), colours::white);
        // A pick takes the colour the photo means, at the place it means:
        // the stored top-left quadrant is upright the top-right one.
        const QColor want = reference.pixelColor(360, 160);
        const Colour picked = Pick(QPoint(74 + 202 * 3 / 4, 270 / 4));
        EXPECT_TRUE(Near(picked, fromQColor(want), 2)) << std::hex << picked << " for " << want.name().toStdString();
    }
}

// Writes a PNG of 30000 x 30000 one-bit pixels (a few hundred KB): minutes of
// decoding for a reader without a way out.
QString WriteHeavyPng(const QString& path)
{
    constexpr quint32 Side = 30000;
    testing_support::writeStreamedPng(path, Side, Side, 1, 0, std::string(Side / 8, char(0x55)), 9);
    return path;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(PictureViewTest, CancellingAHeavyPictureLeavesEverythingAsItWas)
{
    const QString heavy = WriteHeavyPng(scratch.filePath(QStringLiteral("heavy.png")));
    enum class Way { CancelButton, Escape };
    for (const Way way : {Way::CancelButton, Way::Escape}) {
        SCOPED_TRACE(way == Way::Escape ? "Esc" : "Cancel");
        Open(Fixtures + QStringLiteral("/quadrants.png"));
        Pick(LeftHalf);
        const QImage before = form->grab().toImage();

        Open(heavy, false);
        // The busy cursor at once, the progress window after half a second.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        PictureLoader* loader = Loader();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->progressDialog(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([loader] { return loader->progressDialog() && loader->progressDialog()->isVisible(); },
                                    10000));
        QProgressDialog* dialog = loader->progressDialog();
        EXPECT_TRUE(dialog->isModal());
        // Meanwhile the window repaints.
        PaintCounter counter;
        Get<CanvasImage>("Image1")->installEventFilter(&counter);
        Get<CanvasImage>("Image1")->update();
        EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 5000));
        Get<CanvasImage>("Image1")->removeEventFilter(&counter);
        // Progress shows how far the reading is.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->value() > 0; }, 10000));

        if (way == Way::Escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            QPushButton* cancel = dialog->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        EXPECT_FALSE(loader->isLoading());
        EXPECT_EQ(loader->progressDialog(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The reading itself stops too.
        EXPECT_TRUE(QTest::qWaitFor([loader] { return loader->runningReads() == 0; }, 5000));
        EXPECT_EQ(form->grab().toImage(), before);
    }
}

TEST_F(PictureViewTest, TheLastPictureAskedForIsShownWhateverEndsFirst)
{
    const QString heavy = WriteHeavyPng(scratch.filePath(QStringLiteral("heavy.png")));
    const QString quadrants = Copy(QStringLiteral("quadrants.png"), QStringLiteral("q.png"));
    Open(Fixtures + QStringLiteral("/transparent.png"));
    const QImage first = View();
    // The heavy one asked for first, then replaced: the quick one shows.
    Open(heavy, false);
    Drop({QUrl::fromLocalFile(quadrants)});
    ExpectQuadrants(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Loader()->runningReads() == 0; }, 5000));
    // The quick one asked for first: though it ends first, the heavy one was
    // asked for last; cancelled, it leaves the view as it was.
    Open(Fixtures + QStringLiteral("/transparent.png"));
    Drop({QUrl::fromLocalFile(quadrants)}, false);
    Open(heavy, false);
    // Until the quick read has ended: only the heavy one runs.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Loader()->runningReads() == 1; }, 10000));
    EXPECT_TRUE(Loader()->isLoading());
    EXPECT_EQ(View(), first);
    Loader()->cancel();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Loader()->runningReads() == 0; }, 10000));
    EXPECT_EQ(View(), first);
}

// Reads that hold their pool thread, deaf to the stop flag as a C library's
// frame is, until the test lets them go (or, should it never, for a while).
class HeldReads {
public:
    PictureLoader::Reader reader()
    {
        return [state = m_state](const ReadControl& control) {
            std::unique_lock lock(state->mutex);
            ++state->started;
            state->changed.notify_all();
            state->changed.wait_for(lock, std::chrono::seconds(20), [&] { return state->released; });
            ++state->ended;
            state->askedToStop += control.cancel && control.cancel->load() ? 1 : 0;
            QImage view(351, 270, QImage::Format_RGB888);
            view.fill(Qt::green);
            return view;
        };
    }
    // A task that holds a pool thread likewise.
    std::function<void()> task()
    {
        return [reader = reader()] { reader(ReadControl{}); };
    }
    int started() const { return count(&State::started); }
    int ended() const { return count(&State::ended); }
    // The reads that, let go, found they had been asked to stop.
    int askedToStop() const { return count(&State::askedToStop); }
    void release()
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->released = true;
        }
        m_state->changed.notify_all();
    }
    ~HeldReads()
    {
        release();
        pictureReadingPool().waitForDone();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int started = 0;
        int ended = 0;
        int askedToStop = 0;
    };
    int count(int State::*counter) const
    {
        std::lock_guard lock(m_state->mutex);
        return (*m_state).*counter;
    }
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

TEST_F(PictureViewTest, AReadStoppedBeforeItsTurnNeverStarts)
{
    Open(Fixtures + QStringLiteral("/quadrants.png"));
    const QImage before = View();
    PictureLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    // Every thread of the pool held, as by reads that cannot stop at once. The
    // shown picture's full-resolution opening may hold a thread for a moment:
    // taken too once it is free, so that nothing else can start a queued read.
    HeldReads held;
    QThreadPool* pool = &pictureReadingPool();
    int holding = 0;
    const auto allHeld = [&] {
        while (pool->tryStart(held.task()))
            ++holding;
        return holding == pool->maxThreadCount() && held.started() == holding;
    };
    ASSERT_TRUE(QTest::qWaitFor(allHeld, 10000)) << holding << " of " << pool->maxThreadCount() << " threads held";

    // Queued behind them: replaced, or cancelled by the user, before a thread is free.
    std::atomic<int> queuedRan{0};
    const PictureLoader::Reader queued = [&queuedRan](const ReadControl&) {
        ++queuedRan;
        return QImage(351, 270, QImage::Format_RGB888);
    };
    loader->loadWith(queued, QStringLiteral("replaced"));
    loader->loadWith(queued, QStringLiteral("cancelled"));
    loader->cancel();
    EXPECT_FALSE(loader->isLoading());

    held.release();
    EXPECT_TRUE(QTest::qWaitFor([loader] { return loader->runningReads() == 0; }, 10000));
    EXPECT_EQ(queuedRan, 0);
    EXPECT_EQ(View(), before);
}

TEST_F(PictureViewTest, ClosingTheWindowDoesNotWaitForAReadThatCannotStop)
{
    Open(Fixtures + QStringLiteral("/quadrants.png"));
    HeldReads held;
    Loader()->loadWith(held.reader(), QStringLiteral("held"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started() == 1; }, 10000));

    form.reset();
    // Gone while the read is still held: the window did not wait for it, and told it to stop.
    EXPECT_EQ(held.ended(), 0);
    held.release();
    pictureReadingPool().waitForDone();
    EXPECT_EQ(held.ended(), 1);
    EXPECT_EQ(held.askedToStop(), 1);
}

TEST_F(PictureViewTest, DroppedAddressesAreTakenOnlyAsFilesOfThisMachine)
{
    const QString path = Copy(QStringLiteral("quadrants.png"), QStringLiteral("photo.png"));
    ASSERT_TRUE(path.startsWith(QLatin1Char('/')));
    ASSERT_GT(path.count(QLatin1Char('/')), 1);
    struct Case { QUrl url; bool opened; };
    const Case cases[] = {
        {QUrl(QStringLiteral("file://localhost") + path), true},
        {QUrl(QStringLiteral("file://LOCALHOST") + path), true},
        {QUrl::fromLocalFile(path), true},
        // The first folder's name as the host ("tmp" for /tmp/...): another machine, not that folder.
        {QUrl(QStringLiteral("file://") + path.mid(1)), false},
        {QUrl(QStringLiteral("file://server") + path), false},
        // Relative to the working folder: no file of a dropping program.
        {QUrl(QStringLiteral("file:photo.png")), false},
        {QUrl(QStringLiteral("https://example.org") + path), false},
    };
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        Open(Fixtures + QStringLiteral("/transparent.png")); // left half white
        Drop({c.url});
        EXPECT_EQ(Pick(LeftHalf), c.opened ? makeColour(255, 0, 0) : colours::white);
    }
    QDir::setCurrent(workingFolder);
}

TEST_F(PictureViewTest, ADroppedNameWithNulIsShownAsItCame)
{
    // The name's first part is an existing picture; the whole name is none.
    const QString existing = Copy(QStringLiteral("quadrants.png"), QStringLiteral("photo"));
    Open(Fixtures + QStringLiteral("/transparent.png"));
    const QImage before = View();
    testing_support::ErrorBoxRecorder boxes;
    Drop({QUrl(QStringLiteral("file://") + existing + QStringLiteral("%00.png"))});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The file \"") + existing +
                                       QStringLiteral("%00.png\" could not be opened as a picture."));
    EXPECT_EQ(View(), before);
}

} // namespace
} // namespace tintara
