// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// SDL's disk driver as the output device: the exact stream the mixer hands
// over lands in a file that the test reads back once the mixer is gone.

#include <QCoreApplication>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "WaveBytes.h"

namespace darken {

class DiskOutput {
public:
    // delayMs: the driver's pause per device buffer, small to run faster
    // than real time.
    explicit DiskOutput(int delayMs)
        : driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", (dir_.path() / "out.raw").string()),
          delay_("SDL_DISKAUDIODELAY", std::to_string(delayMs))
    {
    }

    const std::filesystem::path& folder() const { return dir_.path(); }

    // Interleaved stereo samples written so far; complete once the device
    // is closed.
    std::vector<std::int16_t> samples() const
    {
        const wavebytes::Bytes bytes = wavebytes::readFile(dir_.path() / "out.raw");
        std::vector<std::int16_t> s(bytes.size() / sizeof(std::int16_t));
        std::memcpy(s.data(), bytes.data(), s.size() * sizeof(std::int16_t));
        return s;
    }

private:
    TestFolder dir_;
    wavebytes::ScopedEnv driver_, file_, delay_;
};

// Polls until `done` holds or ten seconds pass; returns whether it held.
// Events are handled meanwhile, so that the mixer can look for a lost device.
inline bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace darken
