// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Sounds asked for before they can be queued, because their wave is still
// loading or the device is still opening. Each waits at most kMostLate. A
// sound that would come later is not heard at all: its cut still counts,
// but makes no sound. Plays keep the order they were asked in.
//
// Not thread-safe: the mixer calls it under its own mutex.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>

namespace darken {

struct MixWave;

struct WaitingPlay {
    int channel = 0;
    MixWave* wave = nullptr;
    std::uint16_t loops = 0;
    std::chrono::nanoseconds askedAt{};
};

class WaitingPlays {
public:
    // One tick of the strokes: a sound that late is still heard with its cut.
    static constexpr std::chrono::nanoseconds kMostLate = std::chrono::milliseconds(10);

    enum class Verdict { Wait, Play, Drop };

    void add(const WaitingPlay& play) { plays_.push_back(play); }
    void remove(const MixWave* wave)
    {
        plays_.erase(std::remove_if(plays_.begin(), plays_.end(),
                                    [wave](const WaitingPlay& p) { return p.wave == wave; }),
                     plays_.end());
    }
    bool has(const MixWave* wave) const
    {
        return std::any_of(plays_.begin(), plays_.end(), [wave](const WaitingPlay& p) { return p.wave == wave; });
    }
    std::size_t size() const { return plays_.size(); }
    void clear() { plays_.clear(); }

    // Drops the plays that waited too long, when `timed`. Without an
    // activated device there is no clock to be late against. Then hands the
    // plays on from the oldest, as verdictOf says: Play goes to `play`, Drop
    // is forgotten, and the first Wait keeps itself and every play behind it.
    template <typename VerdictOf, typename Play>
    void flush(std::chrono::nanoseconds now, bool timed, VerdictOf&& verdictOf, Play&& play)
    {
        if (timed)
            plays_.erase(std::remove_if(plays_.begin(), plays_.end(),
                                        [now](const WaitingPlay& p) { return now - p.askedAt > kMostLate; }),
                         plays_.end());
        while (!plays_.empty()) {
            const Verdict verdict = verdictOf(plays_.front());
            if (verdict == Verdict::Wait)
                return;
            const WaitingPlay front = plays_.front();
            plays_.pop_front();
            if (verdict == Verdict::Play)
                play(front);
        }
    }

private:
    std::deque<WaitingPlay> plays_;
};

} // namespace darken
