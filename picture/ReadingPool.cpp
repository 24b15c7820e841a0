// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ReadingPool.h"

#include <QThreadPool>

namespace tintara {

QThreadPool& pictureReadingPool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace tintara
