// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "sound/SoundEffects.h"

namespace darken {

// The waves behind the sound effects, for tests and benchmarks.
class SoundEffectsPeer {
public:
    // The wave kept for the effect's file; null when none is.
    static WaveHandle keptWave(const SoundEffects& effects, Effect effect)
    {
        return effects.kept_[static_cast<std::size_t>(effect)].wave;
    }
    // Replaced waves not yet released because they were still queued or
    // playing when last looked at.
    static std::size_t retiredCount(const SoundEffects& effects) { return effects.retired_.size(); }
};

} // namespace darken
