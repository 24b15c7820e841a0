// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

class QCoreApplication;

// SIGTERM (a session ending, `kill`) and SIGINT (Ctrl+C in a terminal) end the
// program through its event loop, closing its windows as the close button does,
// instead of killing it where it stands. Call once, after the application object
// exists.
void quitOnTerminationSignals(QCoreApplication& application);
