// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

namespace tintara {

// Files written off the GUI thread, one at a time in the order they were
// asked for, so that a slow or stuck disk never holds the window. Destroying
// the writer waits for what is under way.
class BackgroundWriter : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWriter(QObject* parent = nullptr);
    ~BackgroundWriter() override;

    // Runs work on the writer's thread; where it throws a std::exception,
    // failed is called with its message on the GUI thread, unless the writer
    // is gone by then.
    void write(std::function<void()> work, std::function<void(const QString& message)> failed);
    // Waits until every write asked for has ended.
    void waitForDone();

private:
    QThreadPool m_thread;
};

} // namespace tintara
