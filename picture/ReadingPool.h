// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

class QThreadPool;

namespace tintara {

// The threads that read pictures. Not Qt's global pool: a read may wait for
// a drawing (a metafile, a Qt decoder) on a thread of its own, and Qt's
// raster engine hands large fills of that drawing to the global pool, which
// must then have a thread free.
QThreadPool& pictureReadingPool();

// The threads that run work no stop can end (see runAbandonable). At most a
// few at once: work left running by reads stopped in a row waits its turn
// rather than holding memory side by side.
QThreadPool& unstoppableWorkPool();

// Waits for every picture read to end, work left running by a stopped read
// included: called before the application ends, so that none outlives it.
void finishPictureReads();

} // namespace tintara
