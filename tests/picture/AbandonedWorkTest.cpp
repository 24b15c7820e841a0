// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Work that no stop can end, left running by a stopped read, is over before
// the application is: nothing of it runs while Qt is torn down.
#include "Abandonable.h"
#include "ReadingPool.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <thread>

namespace tintara {
namespace {

TEST(AbandonedWork, AStopGoesOnAtOnceAndTheWorkEndsBeforeTheApplication)
{
    std::atomic<bool> started{false};
    std::atomic<bool> finishing{false};
    std::atomic<bool> ended{false};
    std::atomic<bool> cancel{false};
    const ReadControl control{&cancel, {}};
    const ReadContext context(control, QStringLiteral("held.gif"), {});

    // The work holds until the application starts to wait for the reads.
    std::jthread reader([&] {
        EXPECT_THROW(runAbandonable<int>(
                         [&] {
                             started = true;
                             while (!finishing)
                                 std::this_thread::yield();
                             ended = true;
                             return 1;
                         },
                         context),
                     PictureCancelled);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    cancel = true;
    reader.join(); // the stopped read has gone on without its work
    EXPECT_FALSE(ended);

    finishing = true;
    finishPictureReads();
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace tintara
