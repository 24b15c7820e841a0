#include "ColourSample.h"
#include "PictureFit.h"
#include "PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

namespace tintara {
namespace {

constexpr QSize View(351, 270);

TEST(PictureFitTest, WorkedRectangles)
{
    struct Case { int w, h; FitRect rect; };
    const Case cases[] = {
        {640, 480, {0, 3, 351, 263}},   {480, 640, {74, 0, 202, 270}},  {500, 500, {40, 0, 270, 270}},
        {351, 270, {0, 0, 351, 270}},   {702, 540, {0, 0, 351, 270}},   {1920, 1080, {0, 36, 351, 197}},
        {1080, 1920, {99, 0, 152, 270}}, {2, 1, {0, 47, 351, 176}},     {1, 12, {164, 0, 22, 270}},
        {300, 290, {0, -34, 351, 339}}, {100, 78, {0, -2, 351, 274}},   {1000, 1, {0, 135, 351, 0}},
        {1, 1, {40, 0, 270, 270}},       {40, 30, {0, 3, 351, 263}},
    };
    for (const Case& c : cases) {
        const FitRect got = fitPicture(c.w, c.h, View.width(), View.height());
        EXPECT_EQ(got, c.rect) << c.w << " x " << c.h << " gave (" << got.x << ", " << got.y << ", " << got.width
                               << ", " << got.height << ")";
    }
}

// Writes a PNG of one colour row by row, so that huge ones need no huge memory.
void WriteSolidPng(const QString& path, int width, int height, QRgb colour)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    const auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    auto chunk = [&out, &be32](const char* type, const std::string& data) {
        std::string body = std::string(type, 4) + data;
        out << be32(static_cast<uint32_t>(data.size())) << body
            << be32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
    };
    out << "\x89PNG\r\n\x1a\n";
    chunk("IHDR", be32(width) + be32(height) + std::string{8, 2, 0, 0, 0});
    std::string row(1 + 3 * static_cast<std::size_t>(width), '\0');
    for (int x = 0; x < width; ++x) {
        row[1 + 3 * x] = char(qRed(colour));
        row[2 + 3 * x] = char(qGreen(colour));
        row[3 + 3 * x] = char(qBlue(colour));
    }
    z_stream z{};
    deflateInit(&z, 1);
    std::string compressed;
    std::vector<Bytef> buffer(1 << 16);
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(last ? nullptr : row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", compressed);
    chunk("IEND", "");
}

void WriteSolidJpeg(const QString& path, int width, int height, Rgb colour)
{
    const std::vector<unsigned char> bytes = encodeColourSample(colour, width, height);
    std::ofstream(path.toStdString(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(PictureReaderTest, LargePhotosOpenAtAReducedSize)
{
    QTemporaryDir folder;
    struct Case { const char* name; int width, height; bool png; };
    const Case cases[] = {
        {"48mp.jpg", 8000, 6000, false}, {"72mp.jpg", 12000, 6000, false},
        {"48mp.png", 8000, 6000, true},  {"72mp.png", 6000, 12000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (c.png)
            WriteSolidPng(path, c.width, c.height, qRgb(20, 140, 220));
        else
            WriteSolidJpeg(path, c.width, c.height, {20, 140, 220});
        QImage raster(View, QImage::Format_RGB888);
        raster.fill(Qt::black);
        ASSERT_NO_THROW(drawPictureFile(path, raster));
        const QColor middle = raster.pixelColor(175, 135);
        EXPECT_NEAR(middle.red(), 20, 3);
        EXPECT_NEAR(middle.green(), 140, 3);
        EXPECT_NEAR(middle.blue(), 220, 3);
        // Outside the fitted rectangle the view is white.
        const FitRect rect = fitPicture(c.width, c.height, View.width(), View.height());
        EXPECT_EQ(raster.pixelColor(rect.x > 0 ? 0 : 175, rect.y > 0 ? 0 : 135), QColor(Qt::white));
        QFile::remove(path);
    }
}

TEST(PictureReaderTest, DeclaredSizesAreBoundedBeforeDecoding)
{
    // A JPEG whose frame header declares 65500 x 65500 pixels.
    QByteArray jpeg;
    {
        const std::vector<unsigned char> bytes = encodeColourSample({1, 2, 3}, 16, 16);
        jpeg = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    jpeg[sof + 5] = char(0xFF), jpeg[sof + 6] = char(0xDC); // height
    jpeg[sof + 7] = char(0xFF), jpeg[sof + 8] = char(0xDC); // width
    QBuffer device(&jpeg);
    device.open(QIODevice::ReadOnly);
    QImage raster(View, QImage::Format_RGB888);
    raster.fill(Qt::black);
    EXPECT_THROW(drawPicture(device, QStringLiteral("huge.jpg"), raster), PictureError);
    EXPECT_EQ(raster.pixelColor(10, 10), QColor(Qt::black));
}

} // namespace
} // namespace tintara
