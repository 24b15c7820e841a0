// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ReadControl.h"
#include "ReadingPool.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace tintara {

// Runs work that has no way to be stopped (a decoder of Qt's, a metafile
// converter) on a thread of unstoppableWorkPool(), while the caller waits for
// it or for a stop. On a stop the caller goes on at once and the work is left
// to end by itself, its result dropped (or not started, if its turn has not
// come): so work must own everything it uses, and be bounded (by the limits
// of its format) so that it ends soon. finishPictureReads() waits for it.
template <typename Result>
Result runAbandonable(std::function<Result()> work, const ReadContext& context)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::atomic<bool> abandoned{false};
        std::optional<Result> result;
        std::exception_ptr error;
    };
    const auto shared = std::make_shared<Shared>();
    unstoppableWorkPool().start([shared, work = std::move(work)] {
        std::optional<Result> result;
        std::exception_ptr error;
        if (!shared->abandoned.load(std::memory_order_relaxed)) {
            try {
                result.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
        }
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->error = error;
        shared->finished = true;
        shared->done.notify_all();
    });
    std::unique_lock lock(shared->mutex);
    // A stop is looked for this often; well within what a user notices.
    while (!shared->done.wait_for(lock, std::chrono::milliseconds(10), [&] { return shared->finished; }))
        if (context.cancelled()) {
            shared->abandoned = true;
            throw PictureCancelled();
        }
    if (shared->error)
        std::rethrow_exception(shared->error);
    return std::move(*shared->result);
}

} // namespace tintara
