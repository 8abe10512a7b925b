// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

#include "audio/device/WaveMixer.h"
#include "files/GameFolder.h"
#include "sound/SoundEffects.h"

namespace darken {

// The game's sound in one piece: the process's mixer, with its device
// opened or left off, and the sound effects on it. The game, its tests and
// the benchmarks all set it up here. The effects are declared after the
// mixer, so they are destroyed first and release their last wave while the
// mixer still exists.
class GameSound {
public:
    enum class Device {
        Opened,       // the system's output device plays what is queued
        ClosedAtRest, // the same, but closed after kRestTime with nothing to
                      // play; the next effect, or expect(), opens it again
        LeftOff       // nothing drains the queues but WaveMixerProbe::pullFrames
    };
    // Long enough that a player who pauses between strokes keeps the
    // device. A closed device opens in a few milliseconds, within the
    // stroke that arms it.
    static constexpr std::chrono::seconds kRestTime{3};
    // The longest the start-up waits for the device's first open: an open
    // that takes longer counts as hung.
    static constexpr std::chrono::milliseconds kStartWait = WaveMixer::kOpenHangsAfter;

    // Waits at most `startWait` for the device to open and the cut sound to
    // load. Throws WaveMixError when the open failed by then
    // (WaveMixer::waitForDevice). If the device is still opening, the game
    // starts without sound, and the sound joins when the device opens.
    GameSound(const GameFolder& folder, Device device, const StreamLabels& labels = {},
              std::chrono::milliseconds startWait = kStartWait);

    // Whether the device was open when the constructor returned.
    bool openedAtStart() const { return openedAtStart_; }

    WaveMixer& mixer() { return mixer_; }
    SoundEffects& effects() { return effects_; }

private:
    GameSound(const GameFolder& folder, Device device, const StreamLabels& labels,
              std::chrono::steady_clock::time_point end);

    WaveMixer mixer_;
    bool openedAtStart_ = false;
    SoundEffects effects_;
};

} // namespace darken
