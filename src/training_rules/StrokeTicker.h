// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "base/TickSource.h"

namespace darken {

// The ticks that time the strokes: one every kPeriod while they are wanted.
// They fall on a grid of the source's clock that starts when the ticker is
// made. While the ticker sleeps, no tick comes. The first tick after waking
// falls on the grid point it would have had without the sleep, so sleeping
// does not change a count of ticks.
class StrokeTicker {
public:
    static constexpr TickSource::Time kPeriod = std::chrono::milliseconds(10);

    // `tick` is called for each tick; the source must outlive the ticker.
    StrokeTicker(TickSource& source, std::function<void()> tick);
    ~StrokeTicker();
    StrokeTicker(const StrokeTicker&) = delete;
    StrokeTicker& operator=(const StrokeTicker&) = delete;

    // Awake, the next tick comes at the next grid point. Each tick puts the
    // ticker back to sleep, so the tick function wakes it again when it
    // wants the next tick.
    void setAwake(bool awake);
    bool isAwake() const { return pending_; }

private:
    void ticked();

    TickSource& source_;
    std::function<void()> tick_;
    const TickSource::Time origin_;
    // The grid point of the tick to come.
    TickSource::Time due_;
    // The grid point of the last tick. A tick that came a little early still
    // counts as the one due there, so the next one comes after it.
    TickSource::Time last_;
    bool pending_ = false;
};

} // namespace darken
