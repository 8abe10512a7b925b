// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The waves a mixer holds, by handle, and those released but perhaps still
// held by the audio callback. A released wave is freed only once the
// callback has applied the command that removed it.
//
// Not thread-safe: the mixer calls it under its own lock.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "audio/MixerCore.h"

namespace darken {

template <typename Wave>
class WaveRegistry {
public:
    enum class Loading { Loading, Ready, Failed };
    struct Record {
        std::unique_ptr<Wave> wave;
        Loading loading = Loading::Ready;
        std::string error;
        // Tells the loader's result for this record from a result for a
        // later record at the same address.
        std::uint64_t serial = 0;
    };

    Wave* keep(std::unique_ptr<Wave> wave, Loading loading)
    {
        Wave* handle = wave.get();
        records_[handle] = Record{std::move(wave), loading, {}, nextSerial_++};
        return handle;
    }

    // Null for a wave not held, or already released.
    Record* find(const MixWave* wave)
    {
        const auto it = records_.find(wave);
        return it == records_.end() ? nullptr : &it->second;
    }

    // Takes a held wave out. It is freed by freeReleased once the command
    // numbered `removal` has been applied.
    void release(const MixWave* wave, std::uint64_t removal)
    {
        const auto it = records_.find(wave);
        released_.emplace_back(std::move(it->second.wave), removal);
        records_.erase(it);
    }

    // Frees the released waves whose removal `applied` says is done.
    // Removals are numbered in order, so the first one not done ends it.
    template <typename Applied>
    void freeReleased(Applied&& applied)
    {
        while (!released_.empty() && applied(released_.front().second))
            released_.pop_front();
    }

    std::size_t releasedCount() const { return released_.size(); }

private:
    std::unordered_map<const MixWave*, Record> records_;
    std::deque<std::pair<std::unique_ptr<Wave>, std::uint64_t>> released_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace darken
