// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include "base/TickSource.h"

namespace darken {

// The game's ticks: a precise single-shot timer in the event loop of the
// thread that makes it, and the system's steady clock.
class SteadyTicks : public TickSource {
public:
    SteadyTicks();

    Time now() const override;
    void setTick(std::function<void()> tick) override;
    void tickAt(Time at) override;
    void cancel() override;

private:
    QTimer timer_;
    std::function<void()> tick_;
};

} // namespace darken
