// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QFont>
#include <QString>

namespace tintara {

// A font as a window design names it: a family, which falls back to the
// closest installed sans-serif family, and the character height in pixels
// without internal leading.
QFont designFont(const QString& family, int pixelHeight);

} // namespace tintara
