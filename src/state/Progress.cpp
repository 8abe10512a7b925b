// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/Progress.h"

namespace darken {

// On a default-constructed Progress this leaves maxDistance at 0, not at the 200 that
// resetMaxDistance gives.
void setStartupDefaults(Progress& state)
{
    state.firstText.clear();
    state.stage = 0;
    state.presetValue = 999;
}

void resetTraining(Progress& progress)
{
    progress.cutCount = 0;
    progress.presetValue = 999;
}

void resetMaxDistance(Progress& progress)
{
    progress.maxDistance = 200;
}

} // namespace darken
