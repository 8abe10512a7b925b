// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The loader thread's jobs: the waves to read and convert, oldest first.
// The thread runs only while there are jobs: the first job starts it, and
// it ends once none is left. Loads come in bursts (the cut sound at
// start-up, a replaced file), and a thread that waits between them keeps
// its memory for nothing. The queue has a lock of its own, so the loader
// never holds the mixer's while it looks for work.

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
    // Returns true when no loader thread runs: the caller starts one.
    bool add(LoadJob job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (running_ || quitting_)
            return false;
        running_ = true;
        return true;
    }

    // On the loader thread: the next job. False when none is left, or once
    // quit() was called; the thread then ends. Each job taken is answered
    // by finished().
    bool take(LoadJob& job)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (quitting_ || jobs_.empty()) {
            running_ = false;
            return false;
        }
        job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        return true;
    }

    // The thread that add() asked for could not be started: the next add
    // asks again.
    void threadFailed()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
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
    bool running_ = false;
    bool quitting_ = false;
};

} // namespace darken
