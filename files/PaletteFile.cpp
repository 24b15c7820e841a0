// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaletteFile.h"

#include "AtomicFile.h"
#include "GimpPalette.h"
#include "RegularFile.h"

#include <QCoreApplication>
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

// Why a line of the palette holds no colour, in the user's language: %1 the
// line, %2 what stands there.
QString lineFaultText(const PaletteFault& fault)
{
    constexpr const char* Missing[] = {QT_TRANSLATE_NOOP("PaletteFile", "Line %1: the red value is missing"),
                                       QT_TRANSLATE_NOOP("PaletteFile", "Line %1: the green value is missing"),
                                       QT_TRANSLATE_NOOP("PaletteFile", "Line %1: the blue value is missing")};
    const char* sentence = fault.kind == PaletteFault::NotANumber
                               ? QT_TRANSLATE_NOOP("PaletteFile", "Line %1: \"%2\" is not a number")
                           : fault.kind == PaletteFault::ChannelRange
                               ? QT_TRANSLATE_NOOP("PaletteFile", "Line %1: %2 is not a channel value from 0 to 255")
                               : Missing[fault.channel];
    QString text = QCoreApplication::translate("PaletteFile", sentence).arg(fault.line);
    return text.contains(QLatin1String("%2")) ? text.arg(QString::fromStdString(fault.word)) : text;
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
        fail(QCoreApplication::translate("PaletteFile", "The file \"%1\" could not be opened as a palette")
                 .arg(shown));
    }
    const QByteArray text = file.read(MaxPaletteBytes + 1);
    if (text.size() > MaxPaletteBytes)
        fail(QCoreApplication::translate("PaletteFile", "The file \"%1\" is too large to be a GIMP palette")
                 .arg(shown));
    try {
        return parsePaletteEntries(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const PaletteFormatError& e) {
        if (e.fault().kind == PaletteFault::NotAPalette)
            fail(QCoreApplication::translate("PaletteFile", "The file \"%1\" is not a GIMP palette").arg(shown));
        fail(QCoreApplication::translate("PaletteFile", "The palette \"%1\" cannot be read. %2")
                 .arg(shown, lineFaultText(e.fault())));
    }
}

void writePaletteFile(const QString& fileName, const std::vector<PaletteEntry>& entries)
{
    const std::string text = gimpPaletteText(paletteNameOf(fileName).toStdString(), entries);
    writeFileAtomically(QFile::encodeName(fileName).toStdString(), std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace tintara
