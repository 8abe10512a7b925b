// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A tick source whose clock the test moves on. AsAsked gives each tick at
// the time asked for. EveryPeriod gives a tick every period from the start,
// whatever was asked, as ticks that never sleep would: the tests hold the
// sleeping ticks to that.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "base/TickSource.h"

namespace darken {

class FakeTicks : public TickSource {
public:
    enum class Mode { AsAsked, EveryPeriod };
    static constexpr Time kPeriod = std::chrono::milliseconds(10);

    explicit FakeTicks(Mode mode = Mode::AsAsked, Time start = std::chrono::seconds(1))
        : mode_(mode), start_(start), now_(start), nextPeriodic_(start + kPeriod)
    {
    }

    Time now() const override { return now_; }
    void setTick(std::function<void()> tick) override { tick_ = std::move(tick); }
    void tickAt(Time at) override
    {
        requests_.push_back({now_, at});
        due_ = at;
    }
    void cancel() override { due_.reset(); }

    // Time passes until `until`; each tick due by then comes at its time.
    void advanceTo(Time until)
    {
        for (;;) {
            const std::optional<Time> next = mode_ == Mode::AsAsked ? due_ : nextPeriodic_;
            if (!next || *next > until)
                break;
            now_ = *next;
            nextPeriodic_ += mode_ == Mode::EveryPeriod ? kPeriod : Time::zero();
            fire();
        }
        now_ = until;
    }
    void advance(Time by) { advanceTo(now_ + by); }
    // Time moves without a tick, as while the event loop is busy.
    void setNow(Time t) { now_ = t; }
    // The tick asked for comes now, whatever time it was asked for.
    void fire()
    {
        due_.reset();
        ++ticks_;
        if (tick_)
            tick_();
    }

    Time start() const { return start_; }
    bool tickPending() const { return due_.has_value(); }
    int ticksGiven() const { return ticks_; }
    struct Request {
        Time askedAt;
        Time at;
    };
    const std::vector<Request>& requests() const { return requests_; }

private:
    const Mode mode_;
    const Time start_;
    Time now_;
    Time nextPeriodic_;
    std::optional<Time> due_;
    std::function<void()> tick_;
    int ticks_ = 0;
    std::vector<Request> requests_;
};

} // namespace darken
