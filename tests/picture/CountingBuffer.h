// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QBuffer>

#include <algorithm>

namespace tintara::testing_support {

// A device that counts the bytes read from it.
class CountingBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 length) override
    {
        const qint64 got = QBuffer::readData(data, length);
        bytesRead += std::max<qint64>(got, 0);
        return got;
    }
};

} // namespace tintara::testing_support
