// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>

namespace darken {

// A steady clock with one timed call on it at a time. The training screen's
// strokes are timed by it (through StrokeTicker), so that a test can drive
// the time in place of the event loop. The game's own source is
// widgets/SteadyTicks.h.
class TickSource {
public:
    // Counted from a start of the source's own; it never goes back.
    using Time = std::chrono::nanoseconds;

    virtual ~TickSource() = default;

    virtual Time now() const = 0;
    // What a tick calls; an empty function calls nothing.
    virtual void setTick(std::function<void()> tick) = 0;
    // Asks for one tick at `at`, or as soon after it as the event loop is
    // free. It replaces a tick still to come.
    virtual void tickAt(Time at) = 0;
    // Cancels the tick still to come, if any.
    virtual void cancel() = 0;
};

} // namespace darken
