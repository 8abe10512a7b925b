// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "platform_base/TickSource.h"

namespace darken {

// The ticks that time the strokes: one every kPeriod, on a grid of the tick
// source's clock that starts when the ticker is made, for as long as they
// are wanted. Asleep, no tick comes; the first one after waking falls on
// the grid point where it would have fallen had the ticks never stopped,
// so that a count of ticks is the same either way.
class StrokeTicker {
public:
    static constexpr TickSource::Time kPeriod = std::chrono::milliseconds(10);

    // `tick` is called for each tick; the source must outlive the ticker.
    StrokeTicker(TickSource& source, std::function<void()> tick);
    ~StrokeTicker();
    StrokeTicker(const StrokeTicker&) = delete;
    StrokeTicker& operator=(const StrokeTicker&) = delete;

    // Awake, the next tick comes at the next point of the grid; each tick
    // puts the ticker to sleep until it is woken again, so the one it calls
    // says whether it wants the next.
    void setAwake(bool awake);
    bool isAwake() const { return pending_; }

private:
    void ticked();

    TickSource& source_;
    std::function<void()> tick_;
    const TickSource::Time origin_;
    // The grid point of the tick to come.
    TickSource::Time due_;
    // That of the last tick: one that came a little early still counts as
    // the one due there, and the next comes after it.
    TickSource::Time last_;
    bool pending_ = false;
};

} // namespace darken
