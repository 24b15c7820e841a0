#include "DroppedFile.h"

#include <array>

namespace tintara {
namespace {

// Matched in this order, by the extension's length.
constexpr std::array<const char*, 12> FourCharacterExtensions = {
    ".jpg", ".bmp", ".tif", ".png", ".gif", ".rle", ".jpe", ".jpa", ".dib", ".ico", ".emf", ".wmf"};
constexpr std::array<const char*, 3> FiveCharacterExtensions = {".jpeg", ".tiff", ".jfif"};

template <std::size_t N>
bool Matches(const QString& extension, const std::array<const char*, N>& list)
{
    for (const char* entry : list)
        if (extension == QLatin1String(entry))
            return true;
    return false;
}

} // namespace

QString LowerExtensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/')))
        return {};
    QString extension = fileName.mid(dot);
    for (QChar& c : extension)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return extension;
}

bool IsDroppablePictureName(const QString& fileName)
{
    const QString extension = LowerExtensionOf(fileName);
    switch (extension.size()) {
    case 4: return Matches(extension, FourCharacterExtensions);
    case 5: return Matches(extension, FiveCharacterExtensions);
    default: return false;
    }
}

} // namespace tintara
