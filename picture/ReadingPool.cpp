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

QThreadPool& unstoppableWorkPool()
{
    struct FewThreads : QThreadPool {
        FewThreads() { setMaxThreadCount(4); }
    };
    static FewThreads pool;
    return pool;
}

void finishPictureReads()
{
    // Reads first: a read that was not stopped may still hand work to the other pool.
    pictureReadingPool().waitForDone();
    unstoppableWorkPool().waitForDone();
}

} // namespace tintara
