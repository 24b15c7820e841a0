// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

namespace tintara {

// Opens a regular file for reading without blocking, so that a named pipe put
// in the file's place cannot hang the program, and checks what was opened,
// not the name. The descriptor, or -1 when it is no regular file that can be
// read (a name holding a NUL, which the system would cut short, included).
int openRegularFile(const QString& fileName);

} // namespace tintara
