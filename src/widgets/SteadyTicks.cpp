// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/SteadyTicks.h"

#include <algorithm>

namespace darken {

SteadyTicks::SteadyTicks()
{
    timer_.setSingleShot(true);
    // A coarse timer may come up to 5 % of its interval early or late,
    // which would take a tick off its grid.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (tick_)
            tick_();
    });
}

TickSource::Time SteadyTicks::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SteadyTicks::setTick(std::function<void()> tick)
{
    tick_ = std::move(tick);
}

void SteadyTicks::tickAt(Time at)
{
    // Qt counts whole milliseconds from the start. Rounding the wait up
    // keeps the tick from coming early, and it comes less than a
    // millisecond late.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(at - now(), Time::zero()));
    timer_.start(wait);
}

void SteadyTicks::cancel()
{
    timer_.stop();
}

} // namespace darken
