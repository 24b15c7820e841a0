// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Renders the application's icon from its one SVG source at a size, as a PNG
// for the desktop's icon theme or as raw RGBA rows (.rgba) for the program's
// own resources. Usage: render-icon SOURCE.svg SIZE OUTPUT.png|OUTPUT.rgba
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.svg SIZE OUTPUT.png|OUTPUT.rgba\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot render %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();

    const QString output = QString::fromLocal8Bit(argv[3]);
    if (output.endsWith(QLatin1String(".rgba"))) {
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int y = 0; y < size; ++y)
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(size) * 4);
        return file.error() == QFile::NoError ? 0 : 1;
    }
    return image.save(output, "PNG") ? 0 : 1;
}
