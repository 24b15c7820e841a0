// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

#include "ReadControl.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tintara {

// Reads pictures for a window off the GUI thread, on Qt's global thread pool,
// so that the window keeps repainting and the user keeps a way out. The busy
// cursor shows at once; a read that lasts longer than ProgressDelayMs shows a
// small modal progress window whose Cancel (or Esc) stops it and leaves
// everything as it was. A new read replaces one still running: the last
// picture asked for is the one shown, whatever order the reads end in. A
// picture that cannot be read shows the error box naming the file.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int ProgressDelayMs = 500;
    // Reads a picture into its view raster, heeding the control.
    using Reader = std::function<QImage(const ReadControl&)>;

    explicit PictureLoader(QWidget* window);
    // Stops what is still running, without waiting for it: each read owns
    // what it works on and ends by itself at its next check.
    ~PictureLoader() override;

    void load(const QString& fileName);
    // A picture held in memory (pasted, say); name stands for it in errors.
    void load(const QByteArray& bytes, const QString& name);
    // A picture read by reader; name stands for it in errors.
    void loadWith(Reader reader, const QString& name);
    // Stops the current read; nothing is shown for it.
    void cancel();

    // Whether a read is under way whose picture would still be shown.
    bool isLoading() const { return m_current != nullptr; }
    // Reads still running, the cancelled and replaced ones included.
    int runningReads() const { return static_cast<int>(m_reads.size()); }
    // The progress window, while it shows.
    QProgressDialog* progressDialog() const { return m_dialog; }

signals:
    // The finished view raster of the last picture asked for.
    void loaded(const QImage& view);
    // Each read asked for has ended: shown, failed or cancelled.
    void settled();

private:
    struct Outcome {
        QImage view;
        QString error; // empty on success
    };
    using Watcher = QFutureWatcher<Outcome>;
    struct Read {
        Watcher* watcher; // a child of the loader until the read has finished
        // What the readers poll; set together with cancelling the future.
        std::shared_ptr<std::atomic<bool>> stop;
    };

    void stop(const Read& read);
    void readEnded(Watcher* watcher);
    void showProgress();
    void endCurrent();

    QWidget* m_window;
    std::vector<Read> m_reads;
    Watcher* m_current = nullptr;
    QPointer<QProgressDialog> m_dialog;
    QTimer m_progressDelay;
    bool m_busyCursor = false;
};

} // namespace tintara
