// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A clock for a WaveMixer that moves only when the test moves it, so that
// the device rests, and a waiting sound is late, only when the test says.
// Set it up before the mixer is activated.

#include <atomic>
#include <chrono>
#include <memory>

#include "audio/device/WaveMixerProbe.h"

namespace darken {

class FakeMixerClock {
public:
    using Time = WaveMixerProbe::Time;

    explicit FakeMixerClock(WaveMixer& mixer) : mixer_(mixer)
    {
        // Shared with the mixer, whose threads may read it after this
        // object has gone.
        WaveMixerProbe::useClock(mixer, [now = now_] { return Time(now->load()); });
    }

    void advance(Time by)
    {
        *now_ += by.count();
        WaveMixerProbe::clockMoved(mixer_);
    }

private:
    WaveMixer& mixer_;
    std::shared_ptr<std::atomic<Time::rep>> now_ =
        std::make_shared<std::atomic<Time::rep>>(Time(std::chrono::seconds(1)).count());
};

} // namespace darken
