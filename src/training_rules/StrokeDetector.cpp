// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training_rules/StrokeDetector.h"

#include <algorithm>

namespace darken {

bool StrokeDetector::pointerOverZone(HitZone zone)
{
    // Arming and disarming touch only the armed flag: a disarmed stroke keeps
    // its tick count until its next tick, and an end it already reached.
    StrokeState& right = stateOf(StrokeKind::DownRight);
    StrokeState& left = stateOf(StrokeKind::DownLeft);
    bool armed = false;
    switch (zone) {
    case HitZone::UpperLeft:
        armed = !right.armed;
        right.armed = true;
        left.armed = false;
        break;
    case HitZone::UpperRight:
        armed = !left.armed;
        left.armed = true;
        right.armed = false;
        break;
    case HitZone::LowerRight:
        if (right.armed)
            right.endReached = true;
        break;
    case HitZone::LowerLeft:
        if (left.armed)
            left.endReached = true;
        break;
    }
    return armed;
}

bool StrokeDetector::atRest() const
{
    return std::all_of(states_.begin(), states_.end(),
                       [](const StrokeState& s) { return !s.armed && s.ticks == 0; });
}

TickResult StrokeDetector::tick(StrokeKind kind, bool blocked)
{
    TickResult result;
    if (blocked)
        return result;

    StrokeState& w = stateOf(kind);
    if (w.ticks == 0)
        result.hideCutPicture = true;
    if (!w.armed) {
        w.ticks = 0;
        return result;
    }
    ++w.ticks;
    if (w.ticks > kWindowTicks) {
        w.ticks = 0;
        w.armed = false;
        w.endReached = false;
        result.hideCutPicture = true;
        return result;
    }
    if (w.endReached) {
        // ticks stays: the cut picture lasts until a tick finds it back at 0,
        // and a stroke armed again at once has only the rest of this window.
        result.cutCompleted = true;
        w.armed = false;
        w.endReached = false;
    }
    return result;
}

} // namespace darken
