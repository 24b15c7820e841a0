// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "BackgroundWriter.h"
#include "WindowModel.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace tintara {

// The window's colours kept between runs in the user's state folder, as a
// GIMP palette of the swatches with the other colours in its comments.
// A change is written within WriteDelayMs, with the others that came
// meanwhile, off the GUI thread and whole or not at all, so that a kill loses
// at most the changes of the last moment and never the file.
class KeptColoursFile : public QObject {
    Q_OBJECT
public:
    static constexpr int WriteDelayMs = 150;

    KeptColoursFile(const QString& folder, QObject* parent = nullptr);
    ~KeptColoursFile() override;

    // $XDG_STATE_HOME/tintara, or ~/.local/state/tintara.
    static QString defaultFolder();

    // Claims the folder for this window while it lives: false, said once,
    // when another window (in another session, or without a session bus)
    // holds it, whose colours this one must not overwrite.
    bool claim();
    QString fileName() const { return m_fileName; }

    // The kept state, or nothing on a first run. A damaged or unreadable file,
    // or anything else at its place, is moved aside, nothing of it
    // overwritten, and the error box says so once.
    std::optional<WindowState> load();
    void keep(const WindowState& state);
    // Writes what is waiting now, and waits until every write has ended.
    void flush();

private:
    void writePending();

    QString m_folder;
    QString m_fileName;
    QTimer m_delay;
    std::optional<WindowState> m_pending;
    BackgroundWriter m_writer;
    bool m_failureShown = false;
    int m_lock = -1;
};

} // namespace tintara
