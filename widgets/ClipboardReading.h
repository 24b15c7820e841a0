// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QMimeData;
class QObject;

namespace tintara {

// How long a read waits for the clipboard's owner to answer, each time it asks.
constexpr int ClipboardSilenceMs = 1000;

// What a read of the clipboard found.
struct ClipboardContents {
    // False when the clipboard's owner did not answer within ClipboardSilenceMs.
    bool answered = true;
    // The formats asked for that the clipboard offered, by MIME type, with their data.
    std::vector<std::pair<QString, QByteArray>> offers;

    // For the GUI thread: the offers as Qt's clipboard would give them.
    std::unique_ptr<QMimeData> mimeData() const;
};

// Reads the clipboard without ever waiting on the program that owns it: of
// each pattern, the first format offered ("image/*" takes the first picture
// format, "text/plain" text in any charset), handed to `then` on the GUI
// thread unless context is gone by then. On X11 the clipboard is read on a
// thread and a connection of its own, and a read gives up when the owner
// stays silent; elsewhere, and when this program owns the clipboard, Qt's
// clipboard is read and `then` called before this returns.
void readClipboard(const QStringList& patterns, QObject* context,
                   std::function<void(const ClipboardContents& contents)> then);

} // namespace tintara
