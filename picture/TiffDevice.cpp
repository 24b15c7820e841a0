// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "TiffDevice.h"

#include <QBuffer>
#include <QFileDevice>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tintara {
namespace {

// An open file read with pread at this device's own position.
class FileAtPositions : public QIODevice {
public:
    explicit FileAtPositions(int fd) : m_fd(::dup(fd)) {}
    ~FileAtPositions() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override
    {
        struct stat status {};
        return m_fd >= 0 && ::fstat(m_fd, &status) == 0 ? static_cast<qint64>(status.st_size) : 0;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_fd < 0)
            return -1;
        ssize_t read = 0;
        do
            read = ::pread(m_fd, data, static_cast<std::size_t>(maxSize), static_cast<off_t>(pos()));
        while (read < 0 && errno == EINTR);
        return read < 0 ? -1 : static_cast<qint64>(read);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_fd;
};

tmsize_t readProc(thandle_t handle, void* data, tmsize_t size)
{
    return static_cast<tmsize_t>(static_cast<QIODevice*>(handle)->read(static_cast<char*>(data), size));
}

tmsize_t writeProc(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = static_cast<qint64>(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    if (to < 0 || !device->seek(to))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(to);
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t handle)
{
    return static_cast<toff_t>(static_cast<QIODevice*>(handle)->size());
}

int mapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapProc(thandle_t, void*, toff_t) {}

// Errors and warnings are not printed; a failed call says enough.
int quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

} // namespace

std::unique_ptr<QIODevice> besideReader(QIODevice& device)
{
    std::unique_ptr<QIODevice> beside;
    if (auto* buffer = qobject_cast<QBuffer*>(&device)) {
        auto copy = std::make_unique<QBuffer>();
        copy->setData(buffer->data()); // shared, not copied
        beside = std::move(copy);
    } else if (auto* file = qobject_cast<QFileDevice*>(&device); file && file->handle() >= 0) {
        beside = std::make_unique<FileAtPositions>(file->handle());
    }
    if (!beside || !beside->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    return beside;
}

bool TiffRgbaImage::begin(TIFF* tiff)
{
    char message[1024] = {};
    if (!tiff || !TIFFRGBAImageOK(tiff, message) || !TIFFRGBAImageBegin(&image, tiff, 1, message))
        return false;
    begun = true;
    image.req_orientation = image.orientation;
    return true;
}

QByteArray iccProfileOf(TIFF* tiff)
{
    uint32_t length = 0;
    void* profile = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &length, &profile) || !profile || length == 0)
        return {};
    return QByteArray(static_cast<const char*>(profile), static_cast<qsizetype>(length));
}

TiffHandle openTiff(QIODevice& device)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options)
        return {};
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), MaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    // "m": read through the device, never mapped.
    return std::unique_ptr<TIFF, TiffCloser>(TIFFClientOpenExt("picture", "rm", &device, readProc, writeProc, seekProc,
                                                               closeProc, sizeProc, mapProc, unmapProc,
                                                               options.get()));
}

} // namespace tintara
