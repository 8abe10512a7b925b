// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// What tests and benchmarks reach in a WaveMixer beyond what the game uses:
// a load on the calling thread, the device's state, the mixing pulled by
// hand, and a clock of their own for the device's rest.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "audio/device/WaveMixer.h"

namespace darken {

class WaveMixerProbe {
public:
    using Time = std::chrono::nanoseconds;

    // Reads, checks and converts the wave file as loadWaveFileInBackground
    // does, but on the calling thread, so it waits on the file. Throws
    // WaveMixError for a file it cannot play.
    static WaveHandle loadWaveFile(WaveMixer& mixer, const std::string& path);
    // Whether the device is taking sound now.
    static bool isOutputRunning(const WaveMixer& mixer);
    static std::uint8_t channels(const WaveMixer& mixer);
    // Mixes the next `frames` stereo frames into `out`, as the device does,
    // for a caller that keeps its own clock. Only while no device is open:
    // otherwise the device takes from the queues, and `out` is silence.
    static void pullFrames(WaveMixer& mixer, std::int16_t* out, std::size_t frames);
    // Completed opens of the device, failed ones included.
    static int opensTried(const WaveMixer& mixer);

    // The mixer's clock from now on: for the device's life (its rest, a
    // hung open, a look for a lost device), a late sound and a stalled
    // server. Call it before activating. The device thread then waits for
    // news alone; tell it with clockMoved() after each move.
    static void useClock(WaveMixer& mixer, std::function<Time()> now);
    static void clockMoved(WaveMixer& mixer);
};

} // namespace darken
