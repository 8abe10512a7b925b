// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The loader thread's jobs: the waves to read and convert, oldest first.
// It has a lock of its own, so the loader waits for work without holding
// the mixer's.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace darken {

struct MixWave;

struct LoadJob {
    const MixWave* wave = nullptr;
    std::uint64_t serial = 0;
    std::string path;
};

class LoadQueue {
public:
    void add(LoadJob job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        news_.notify_all();
    }

    // On the loader thread: waits for the next job. False once quit() was
    // called. Each job taken is answered by finished().
    bool take(LoadJob& job)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        news_.wait(lock, [this] { return quitting_ || !jobs_.empty(); });
        if (quitting_)
            return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        return true;
    }

    void finished()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = false;
        news_.notify_all();
    }

    // Waits at most `most` until no job is queued or under way.
    bool waitUntilIdle(std::chrono::milliseconds most)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return news_.wait_for(lock, most, [this] { return jobs_.empty() && !busy_; });
    }

    void quit()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        news_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable news_;
    std::deque<LoadJob> jobs_;
    bool busy_ = false;
    bool quitting_ = false;
};

} // namespace darken
