// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "sound/GameSound.h"

#include <algorithm>

namespace darken {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds leftUntil(Clock::time_point end)
{
    return std::max(std::chrono::milliseconds::zero(),
                    std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()));
}

WaveMixer& withDevice(WaveMixer& mixer, GameSound::Device device, Clock::time_point end, bool& opened)
{
    if (device == GameSound::Device::ClosedAtRest)
        mixer.setRestTime(GameSound::kRestTime);
    if (device != GameSound::Device::LeftOff) {
        mixer.setActivated(true);
        opened = mixer.waitForDevice(leftUntil(end));
    }
    return mixer;
}

} // namespace

// The device opens before the effects are set up, as the game has always
// done. The cut sound loads within the same wait, so that the first cut
// finds it ready. A file that takes longer goes on loading in the
// background.
GameSound::GameSound(const GameFolder& folder, Device device, const StreamLabels& labels,
                     std::chrono::milliseconds startWait)
    : GameSound(folder, device, labels, Clock::now() + startWait)
{
}

GameSound::GameSound(const GameFolder& folder, Device device, const StreamLabels& labels,
                     std::chrono::steady_clock::time_point end)
    : mixer_(labels), effects_(withDevice(mixer_, device, end, openedAtStart_), folder)
{
    mixer_.waitForLoads(leftUntil(end));
}

} // namespace darken
