// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training_rules/StrokeTicker.h"

#include <algorithm>

namespace darken {

StrokeTicker::StrokeTicker(TickSource& source, std::function<void()> tick)
    : source_(source), tick_(std::move(tick)), origin_(source.now()), due_(origin_), last_(origin_)
{
    source_.setTick([this] { ticked(); });
}

StrokeTicker::~StrokeTicker()
{
    source_.cancel();
    source_.setTick({});
}

void StrokeTicker::setAwake(bool awake)
{
    if (awake == pending_)
        return;
    pending_ = awake;
    if (!awake) {
        source_.cancel();
        return;
    }
    const TickSource::Time from = std::max(source_.now(), last_);
    // The division rounds down and the + 1 lands strictly after `from`: 23 ms past the origin
    // gives 30 ms, and exactly 20 ms gives 30 ms too.
    due_ = origin_ + ((from - origin_) / kPeriod + 1) * kPeriod;
    source_.tickAt(due_);
}

void StrokeTicker::ticked()
{
    last_ = pending_ ? due_ : source_.now();
    // Cleared before tick_ runs, since setAwake(true) inside it would otherwise return early and
    // schedule nothing.
    pending_ = false;
    tick_();
}

} // namespace darken
