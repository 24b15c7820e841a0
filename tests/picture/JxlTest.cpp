// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// JPEG XL pictures against libjxl's own decoder, djxl, and lcms2's tificc
// for a tagged one; hostile files refused.
#include "Fixtures.h"
#include "FullResolution.h"
#include "JxlReader.h"
#include "PictureReader.h"
#include "ReferenceDecoding.h"
#include "StopAtFirstReport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace tintara {
namespace {

using testing_support::fixture;
using testing_support::fixtureBytes;

struct Case {
    const char* fixture;
    const char* reference; // a shell pipeline writing a PPM; %1 is the fixture
    int tolerance;
    bool quadrants;
};

const char* const Djxl = "djxl %1 out.ppm >/dev/null 2>&1 && cat out.ppm";
const char* const DjxlPng = "djxl %1 out.png >/dev/null 2>&1 && ";

TEST(JxlTest, ViewsLikeDjxl)
{
    // Drawn whatever the environment holds: no switch of a debugging session stays in the reader.
    ASSERT_EQ(setenv("NOSINK", "1", 1), 0);
    const std::string overWhite = std::string(DjxlPng) + "convert out.png -background white -flatten ppm:-";
    const std::string eightBits = std::string(DjxlPng) + "convert out.png -depth 8 ppm:-";
    const std::string inSrgb =
        std::string(DjxlPng) + "convert out.png in.tif && tificc -t1 in.tif srgb.tif >/dev/null && tifftopnm srgb.tif 2>/dev/null";
    const std::string firstFrame = std::string(DjxlPng) + "convert 'out.png[0]' ppm:-";
    const std::vector<Case> cases = {
        {"jxl-photo.jxl", Djxl, 1, true},
        {"jxl-photo-lossless.jxl", Djxl, 1, true},
        // djxl turns it upright as its orientation says: a quarter clockwise.
        {"jxl-photo-orientation-6.jxl", Djxl, 1, true},
        {"jxl-photo-AdobeRGB1998.jxl", inSrgb.c_str(), 2, true},
        {"jxl-transparent.jxl", overWhite.c_str(), 1, true},
        {"jxl-rgb-16.jxl", eightBits.c_str(), 1, true},
        {"jxl-animated.jxl", firstFrame.c_str(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        QImage view;
        ASSERT_NO_THROW(view = readPictureFile(fixture(c.fixture)));
        EXPECT_EQ(view.size(), ViewSize);
        const QImage reference =
            testing_support::referenceDecoding(QString::fromUtf8(c.reference), fixture(c.fixture));
        const int largest = testing_support::expectViewMatches(view, reference, c.tolerance, c.quadrants, c.fixture);
        std::printf("%-32s largest difference from djxl %d (allowed %d)\n", c.fixture, largest, c.tolerance);
    }
    unsetenv("NOSINK");
}

TEST(JxlTest, RectanglesAtFullResolutionLikeDjxl)
{
    for (const char* name : {"jxl-photo.jxl", "jxl-photo-orientation-6.jxl", "jxl-rgb-16.jxl"}) {
        SCOPED_TRACE(name);
        const QImage reference = testing_support::referenceDecoding(
            QString::fromUtf8(std::string(DjxlPng).append("convert out.png -depth 8 ppm:-").c_str()), fixture(name));
        ASSERT_FALSE(reference.isNull());
        std::shared_ptr<FullResolutionPicture> picture;
        ASSERT_NO_THROW(picture = FullResolutionPicture::open(fixture(name)));
        ASSERT_EQ(picture->size(), reference.size());
        const int w = reference.width(), h = reference.height();
        for (const QRect& place : {QRect(0, 0, 15, 15), QRect(w - 15, h - 15, 15, 15), QRect(w / 2 - 9, h / 2 - 5, 17, 11),
                                   QRect(w - 1, 0, 1, 1), QRect(0, 0, w, h)}) {
            QString why;
            const QImage region = FullResolutionPicture::open(fixture(name))->region(place, {}, &why);
            ASSERT_EQ(region.size(), place.size()) << why.toStdString();
            int largest = 0;
            for (int y = 0; y < place.height(); ++y)
                for (int x = 0; x < place.width(); ++x)
                    largest = std::max(largest, testing_support::channelDistance(
                                                    region.pixelColor(x, y), reference.pixelColor(place.topLeft() + QPoint(x, y))));
            EXPECT_LE(largest, 1) << "at " << place.x() << ", " << place.y();
        }
    }
}

// A codestream that declares its size and nothing else, bit by bit as
// JPEG XL writes them (the lowest bit of each byte first).
QByteArray codestreamDeclaring(std::uint32_t side)
{
    std::vector<bool> bits;
    const auto put = [&bits](std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i)
            bits.push_back(i < 64 && ((value >> i) & 1));
    };
    put(0, 1);        // not a small size
    put(3, 2);        // the height in 30 bits
    put(side - 1, 30);
    put(1, 3);        // the width as the height (ratio 1:1)
    put(1, 1);        // the picture's metadata all by default
    put(0, 64);       // then nothing that makes a frame
    QByteArray bytes("\xff\x0a", 2);
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        int byte = 0;
        for (std::size_t k = 0; k < 8 && i + k < bits.size(); ++k)
            byte |= bits[i + k] << k;
        bytes.append(char(byte));
    }
    return bytes;
}

QImage readBytes(const QByteArray& bytes, const ReadControl& control = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPicture(buffer, QStringLiteral("hostile.jxl"), control);
}

// Each refused quickly, with the picture's name, before anything large is made.
TEST(JxlTest, HostileFilesAreRefused)
{
    const QByteArray tagged = fixtureBytes("jxl-photo-AdobeRGB1998.jxl");
    ASSERT_GT(tagged.size(), 100);
    // The container's codestream box claims far more than the file holds.
    QByteArray lyingBox = tagged;
    const qsizetype box = lyingBox.indexOf("jxlc") >= 0 ? lyingBox.indexOf("jxlc") : lyingBox.indexOf("jxlp");
    ASSERT_GT(box, 4);
    lyingBox.replace(box - 4, 4, QByteArray("\x7f\xff\xff\xff", 4));
    struct Hostile {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Hostile> cases = {
        {"a million pixels a side", codestreamDeclaring(1000000)},
        {"30,000 pixels a side", codestreamDeclaring(30000)},
        {"cut short", tagged.left(tagged.size() / 2)},
        {"a box longer than the file", lyingBox},
        {"only the signature", QByteArray("\xff\x0a", 2)},
    };
    // What libjxl would make of a size it cannot hold in memory is not asked.
    try {
        readBytes(codestreamDeclaring(20000));
        ADD_FAILURE() << "400 million pixels read";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(isJxl(c.bytes.left(64)));
        // How long each takes is picture-bench's to say; here, that each is refused.
        EXPECT_THROW(readBytes(c.bytes), PictureError);
        EXPECT_THROW(FullResolutionPicture::open(c.bytes, QStringLiteral("hostile.jxl")), PictureError);
    }
}

// A picture of many groups, made by cjxl from noise: slow to decode.
QByteArray LargeJxl()
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("large.ppm")), jxl = folder.filePath(QStringLiteral("large.jxl"));
    {
        QFile ppm(source);
        if (!ppm.open(QIODevice::WriteOnly))
            return {};
        const int w = 1600, h = 1200;
        ppm.write(QStringLiteral("P6 %1 %2 255\n").arg(w).arg(h).toLatin1());
        QByteArray pixels(qsizetype(w) * h * 3, '\0');
        std::uint32_t noise = 1;
        for (char& c : pixels) {
            noise = noise * 1664525u + 1013904223u;
            c = char(noise >> 24);
        }
        ppm.write(pixels);
    }
    if (std::system(QStringLiteral("cjxl -d 2 -e 3 '%1' '%2' >/dev/null 2>&1").arg(source, jxl).toLocal8Bit().constData()) != 0)
        return {};
    QFile file(jxl);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A large picture is stopped at the first report of progress, inside
// libjxl's decode of its groups.
TEST(JxlTest, AStopEndsTheRead)
{
    const QByteArray bytes = LargeJxl();
    ASSERT_GT(bytes.size(), 4 * 64 * 1024) << "a picture of many groups";
    testing_support::StopAtFirstReport stopping;
    EXPECT_THROW(readBytes(bytes, stopping.control()), PictureCancelled);
    EXPECT_LE(stopping.reportsAfterCancel(), 1);
    EXPECT_EQ(readBytes(bytes).size(), ViewSize);
}

// A stop may come at any moment of libjxl's work, from another thread: the
// read ends soon, the process lives on (libjxl aborts where some of its
// batches of work fail), and the next read draws the picture.
TEST(JxlTest, AStopAtAnyMomentEndsTheRead)
{
    const QByteArray bytes = LargeJxl();
    ASSERT_FALSE(bytes.isEmpty());
    QElapsedTimer whole;
    whole.start();
    readBytes(bytes);
    const qint64 wholeMs = whole.elapsed();
    for (int step = 0; step < 10; ++step) {
        std::atomic<bool> cancel{false};
        ReadControl control;
        control.cancel = &cancel;
        const qint64 afterMs = wholeMs * step / 10;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            cancel = true;
        });
        try {
            readBytes(bytes, control);
        } catch (const PictureCancelled&) {
        }
        stopper.join();
    }
    EXPECT_EQ(readBytes(bytes).size(), ViewSize);
}

} // namespace
} // namespace tintara
