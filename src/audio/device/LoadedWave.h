// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// What a WaveHandle points at: the samples as MixerCore mixes them. Only
// the mixer, its tests and benchmarks include this; the sound layer sees
// only the handle.

#include "audio/MixerCore.h"
#include "audio/device/WaveMixer.h"

namespace darken {

struct LoadedWave : MixWave {};

} // namespace darken
