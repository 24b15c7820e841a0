#pragma once

#include <QImage>
#include <QString>

#include <stdexcept>

class QIODevice;

namespace tintara {

// A picture that cannot be opened; the message names the file.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& fileName);
};

// Pictures that declare more pixels than this are refused before decoding,
// whatever their file size.
constexpr qint64 MaxDeclaredPixels = qint64(1) << 30;
// Metafiles are converted in memory; larger ones are refused.
constexpr qint64 MaxMetafileBytes = qint64(64) << 20;

// Reads a picture (GIF, PNG, JPEG, BMP, TIFF, ICO, EMF, WMF, told by content,
// not name; the first frame or page) and draws it fitted into the raster over
// white. Large photos are decoded at a reduced size where the format allows,
// never at full size just to be shrunk. Throws PictureError, with the raster
// untouched, when the picture cannot be read.
void drawPictureFile(const QString& fileName, QImage& raster);
void drawPicture(QIODevice& device, const QString& fileName, QImage& raster);

} // namespace tintara
