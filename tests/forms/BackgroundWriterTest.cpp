// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Files written off the GUI thread: a write that blocks leaves the event loop
// running, writes land in the order asked for, and a failure is told on the
// GUI thread.
#include "BackgroundWriter.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace tintara {
namespace {

TEST(BackgroundWriter, ABlockedWriteLeavesTheWindowAnsweringAndFailuresComeBackInOrder)
{
    BackgroundWriter writer;
    std::atomic<bool> release{false};
    std::vector<int> order; // written on the writer's thread, read after waitForDone
    QStringList failures;
    bool failedOnGuiThread = true;
    const auto failed = [&](const QString& message) {
        failures << message;
        failedOnGuiThread = failedOnGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    writer.write([&] {
        while (!release)
            QThread::yieldCurrentThread();
        order.push_back(1);
    },
                 failed);
    writer.write([&] {
        order.push_back(2);
        throw std::runtime_error("Cannot write file \"/full/disk\". No space left on device");
    },
                 failed);
    writer.write([&] { order.push_back(3); }, failed);

    // The event loop runs while the first write is held.
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerRan; }, 5000));
    EXPECT_TRUE(failures.isEmpty());

    release = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 10000));
    writer.waitForDone();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(failures, QStringList{QStringLiteral("Cannot write file \"/full/disk\". No space left on device")});
    EXPECT_TRUE(failedOnGuiThread);
}

} // namespace
} // namespace tintara
