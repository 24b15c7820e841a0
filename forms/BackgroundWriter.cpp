// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "BackgroundWriter.h"

#include "ErrorBox.h"

#include <exception>

namespace tintara {

BackgroundWriter::BackgroundWriter(QObject* parent) : QObject(parent)
{
    m_thread.setMaxThreadCount(1);
}

BackgroundWriter::~BackgroundWriter()
{
    waitForDone();
}

void BackgroundWriter::write(std::function<void()> work, std::function<void(const QString& message)> failed)
{
    // The writer outlives the work (its destructor waits), and a queued call
    // to a writer that is gone is dropped.
    m_thread.start([this, work = std::move(work), failed = std::move(failed)] {
        QString message;
        try {
            work();
            return;
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        } catch (...) {
            message = tr("The file could not be written.");
        }
        QMetaObject::invokeMethod(this, guarded([failed, message] { failed(message); }), Qt::QueuedConnection);
    });
}

void BackgroundWriter::waitForDone()
{
    m_thread.waitForDone();
}

} // namespace tintara
