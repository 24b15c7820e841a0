// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureLoader.h"

#include "ErrorBox.h"
#include "PictureReader.h"

#include <QApplication>
#include <QBuffer>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tintara {

PictureLoader::PictureLoader(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, &PictureLoader::showProgress);
    m_progressPoll.setInterval(50);
    connect(&m_progressPoll, &QTimer::timeout, this, &PictureLoader::updateProgress);
}

PictureLoader::~PictureLoader()
{
    for (const auto& read : m_reads) {
        read->cancel = true;
        read->watcher.disconnect(this);
    }
    for (const auto& read : m_reads)
        read->watcher.waitForFinished();
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

// Runs on a worker thread: every outcome, an exception included, is returned, never thrown.
PictureLoader::Outcome PictureLoader::runRead(const Reader& reader, const QString& name, Read& read) noexcept
{
    Outcome outcome;
    try {
        ReadControl control;
        control.cancel = &read.cancel;
        control.progress = [&read](double fraction) {
            read.progress.store(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000), std::memory_order_relaxed);
        };
        outcome.view = reader(control);
    } catch (const PictureCancelled&) {
        outcome.cancelled = true;
    } catch (const std::exception& e) {
        outcome.error = QString::fromStdString(e.what());
    } catch (...) {
        outcome.error = PictureError(name).what();
    }
    return outcome;
}

void PictureLoader::load(const QString& fileName)
{
    start([fileName](const ReadControl& control) { return readPictureFile(fileName, control); }, fileName);
}

void PictureLoader::load(const QByteArray& bytes, const QString& name)
{
    start(
        [bytes, name](const ReadControl& control) {
            QByteArray data = bytes; // shared, not copied
            QBuffer device(&data);
            device.open(QIODevice::ReadOnly);
            return readPicture(device, name, control);
        },
        name);
}

void PictureLoader::start(Reader reader, const QString& name)
{
    if (m_current)
        m_current->cancel = true; // replaced: its picture will not be shown
    auto read = std::make_shared<Read>();
    Read* started = read.get();
    m_reads.push_back(read);
    m_current = started;
    connect(&started->watcher, &QFutureWatcherBase::finished, this, [this, started] { readEnded(started); });
    started->watcher.setFuture(
        QtConcurrent::run([reader = std::move(reader), name, started] { return runRead(reader, name, *started); }));
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busyCursor = true;
    }
    if (!m_dialog)
        m_progressDelay.start();
}

void PictureLoader::cancel()
{
    if (!m_current)
        return;
    m_current->cancel = true;
    endCurrent();
}

int PictureLoader::runningReads() const
{
    return static_cast<int>(m_reads.size());
}

void PictureLoader::readEnded(Read* read)
{
    const Outcome outcome = read->watcher.result();
    const bool current = read == m_current;
    const auto found = std::find_if(m_reads.begin(), m_reads.end(), [read](const auto& r) { return r.get() == read; });
    // Freed once its watcher has finished signalling.
    QTimer::singleShot(0, this, [ended = *found] { (void)ended; });
    m_reads.erase(found);
    if (!current)
        return; // replaced or cancelled
    endCurrent();
    if (outcome.cancelled)
        return;
    if (!outcome.error.isEmpty())
        showErrorBox(outcome.error);
    else
        emit loaded(outcome.view);
}

// The current read is over for the window: the cursor and the progress window go.
void PictureLoader::endCurrent()
{
    m_current = nullptr;
    m_progressDelay.stop();
    m_progressPoll.stop();
    if (m_dialog) {
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    emit settled();
}

void PictureLoader::showProgress()
{
    if (!m_current)
        return;
    auto* dialog = new QProgressDialog(m_window);
    dialog->setObjectName(QStringLiteral("PictureProgress"));
    dialog->setWindowTitle(QStringLiteral("Opening"));
    dialog->setLabelText(QStringLiteral("Opening the picture…"));
    dialog->setCancelButtonText(QStringLiteral("Cancel"));
    dialog->setRange(0, 1000);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setWindowModality(Qt::WindowModal);
    // Cancel and Esc both end up here.
    connect(dialog, &QProgressDialog::canceled, this, &PictureLoader::cancel);
    connect(dialog, &QDialog::rejected, this, &PictureLoader::cancel);
    m_dialog = dialog;
    updateProgress();
    dialog->show();
    m_progressPoll.start();
}

void PictureLoader::updateProgress()
{
    if (m_dialog && m_current)
        m_dialog->setValue(m_current->progress.load(std::memory_order_relaxed));
}

} // namespace tintara
