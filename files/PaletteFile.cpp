// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaletteFile.h"

#include "AtomicFile.h"
#include "GimpPalette.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include <unistd.h>

namespace tintara {
namespace {

// Palettes are a few kilobytes; a larger file is no palette.
constexpr qint64 MaxPaletteBytes = qint64(1) << 20;

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString paletteNameOf(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    if (name.endsWith(QLatin1String(".gpl"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

std::vector<PaletteEntry> readPaletteFile(const QString& fileName)
{
    const QString shown = QFileInfo(fileName).absoluteFilePath();
    const int fd = openRegularFile(fileName);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        fail(QStringLiteral("The file \"%1\" could not be opened as a palette").arg(shown));
    }
    const QByteArray text = file.read(MaxPaletteBytes + 1);
    if (text.size() > MaxPaletteBytes)
        fail(QStringLiteral("The file \"%1\" is too large to be a GIMP palette").arg(shown));
    try {
        return parsePaletteEntries(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const PaletteFormatError& e) {
        if (e.line() == 0)
            fail(QStringLiteral("The file \"%1\" is not a GIMP palette").arg(shown));
        fail(QStringLiteral("The palette \"%1\" cannot be read. %2").arg(shown, QString::fromStdString(e.what())));
    }
}

void writePaletteFile(const QString& fileName, const std::vector<PaletteEntry>& entries)
{
    const std::string text = gimpPaletteText(paletteNameOf(fileName).toStdString(), entries);
    writeFileAtomically(QFile::encodeName(fileName).toStdString(), std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace tintara
