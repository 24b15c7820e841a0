// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PictureLoader.h"

#include "ReadingPool.h"

#include "ErrorBox.h"
#include "PictureReader.h"

#include <QApplication>
#include <QBuffer>
#include <QPromise>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tintara {
namespace {

// Pictures are read on a pool thread, and each outcome comes back to the GUI thread as a loaded()
// signal or an error box. Both load() overloads wrap their source in a reader for loadWith(),
// which stops the current read and starts the new one. m_reads keeps each read until its watcher
// has finished, and m_current marks the one the window waits for. readEnded() forgets a read and
// passes on its outcome only if it is the current one, after endCurrent() has cleared the cursor
// and the progress window.
constexpr int ProgressSteps = 1000;

} // namespace

PictureLoader::PictureLoader(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The progress window appears only for a read that outlasts this delay.
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, guarded([this] { showProgress(); }));
}

PictureLoader::~PictureLoader()
{
    // The signals are cut before the stop, so none reaches an object being destroyed. The threads
    // are not waited for: the tasks hold copies of what they need, the stop flag included, and do
    // not use the loader.
    for (const Read& read : m_reads) {
        read.watcher->disconnect(this);
        stop(read);
    }
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void PictureLoader::load(const QString& fileName)
{
    loadWith([fileName](const ReadControl& control) { return readPictureFile(fileName, control); }, fileName);
}

void PictureLoader::load(const QByteArray& bytes, const QString& name)
{
    loadWith(
        [bytes, name](const ReadControl& control) {
            // QBuffer wants a pointer to a non-const array, and the captured one is const inside
            // this lambda.
            QByteArray data = bytes; // shared, not copied
            QBuffer device(&data);
            device.open(QIODevice::ReadOnly);
            return readPicture(device, name, control);
        },
        name);
}

void PictureLoader::loadWith(Reader reader, const QString& name)
{
    if (m_current) {
        // Replaced: its picture will not be shown.
        const auto current = std::find_if(m_reads.begin(), m_reads.end(), [this](const Read& r) { return r.watcher == m_current; });
        // Only the read is stopped. The busy cursor and an open progress window stay up for the
        // new one, and settled() is not emitted in between.
        stop(*current);
    }
    // Shared by the list entry and the task, so it lives as long as either needs it.
    auto flag = std::make_shared<std::atomic<bool>>(false);
    auto* watcher = new Watcher(this);
    m_reads.push_back({watcher, flag});
    m_current = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, guarded([this, watcher] { readEnded(watcher); }));
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, guarded([this, watcher](int value) {
        // A replaced read may still report progress, which must not move the bar of the new one.
        if (watcher == m_current && m_dialog)
            m_dialog->setValue(value);
    }));
    // On a pool thread. Every outcome, an exception included, is reported,
    // never thrown; a read stopped before its turn or at any step reports none.
    watcher->setFuture(QtConcurrent::run(
        &pictureReadingPool(), [reader = std::move(reader), name, flag](QPromise<Outcome>& promise) {
            // The future can be cancelled and the flag set; the reader itself sees only the flag.
            const auto stopped = [&] { return promise.isCanceled() || flag->load(std::memory_order_relaxed); };
            if (stopped())
                return;
            promise.setProgressRange(0, ProgressSteps);
            Outcome outcome;
            try {
                ReadControl control;
                control.cancel = flag.get();
                control.progress = [&promise](double fraction) {
                    // A fraction of 0.25 becomes step 250, and one above 1 stays at 1000.
                    promise.setProgressValue(static_cast<int>(std::clamp(fraction, 0.0, 1.0) * ProgressSteps));
                };
                outcome.view = reader(control);
            } catch (const PictureCancelled&) {
                // Caught ahead of the general handlers, so that a cancelled read does not end in
                // an error box.
                return;
            } catch (const std::exception& e) {
                outcome.error = QString::fromStdString(e.what());
            } catch (...) {
                // An exception of unknown type has no text to show, so the message is made from
                // the picture's name.
                outcome.error = QString::fromUtf8(PictureError(name).what());
            }
            if (!stopped())
                promise.addResult(std::move(outcome));
        }));
    // One override however many reads replace each other, so that a single restore clears it.
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_busyCursor = true;
    }
    // Starting a running timer begins it anew, so the delay counts from the latest request.
    if (!m_dialog)
        m_progressDelay.start();
}

void PictureLoader::stop(const Read& read)
{
    // The flag reaches a reader in the middle of its work, and cancelling the future covers a task
    // not yet begun. Relaxed order is enough, as no other data is passed through the flag. The
    // entry stays in m_reads until readEnded().
    read.stop->store(true, std::memory_order_relaxed);
    read.watcher->cancel();
}

void PictureLoader::cancel()
{
    if (!m_current)
        return;
    const auto current = std::find_if(m_reads.begin(), m_reads.end(), [this](const Read& r) { return r.watcher == m_current; });
    stop(*current);
    // The window is freed at once, without waiting for the reader to notice the flag.
    endCurrent();
}

void PictureLoader::readEnded(Watcher* watcher)
{
    const auto found = std::find_if(m_reads.begin(), m_reads.end(), [watcher](const Read& r) { return r.watcher == watcher; });
    m_reads.erase(found);
    // Deleted once it has finished signalling.
    watcher->deleteLater();
    if (watcher != m_current)
        return; // replaced or cancelled
    // Done before the outcome is shown, so neither the error box nor the picture appears under a
    // busy cursor.
    endCurrent();
    const QFuture<Outcome> future = watcher->future();
    // A stopped read leaves no result, and result() may be called only when there is one.
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    const Outcome outcome = future.result();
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
    if (m_dialog) {
        // Cut off first, so that closing it cannot come back as a cancel(). It is deleted later
        // because this may be running inside one of its own signals.
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    // Comes last, when all state is reset, so a listener may start the next load.
    emit settled();
}

void PictureLoader::showProgress()
{
    if (!m_current)
        return;
    auto* dialog = new QProgressDialog(m_window);
    dialog->setObjectName(QStringLiteral("PictureProgress"));
    dialog->setWindowTitle(tr("Opening"));
    dialog->setLabelText(tr("Opening the picture…"));
    dialog->setCancelButtonText(tr("Cancel"));
    dialog->setRange(0, ProgressSteps);
    // Left on, these would reset and hide the window at the last step, while the read may still be
    // finishing; endCurrent() closes it instead.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // The wait is already over, so the dialog's own delay is turned off.
    dialog->setMinimumDuration(0);
    dialog->setWindowModality(Qt::WindowModal);
    // Cancel and Esc both end up here.
    connect(dialog, &QProgressDialog::canceled, this, guarded([this] { cancel(); }));
    connect(dialog, &QDialog::rejected, this, guarded([this] { cancel(); }));
    m_dialog = dialog;
    // The read has been running for a while, so the bar starts from where it stands.
    dialog->setValue(m_current->progressValue());
    dialog->show();
}

} // namespace tintara
