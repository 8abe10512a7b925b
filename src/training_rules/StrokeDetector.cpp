// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training_rules/StrokeDetector.h"

#include <algorithm>

namespace darken {

bool StrokeDetector::pointerOverZone(HitZone zone)
{
    // Arming and disarming change only the armed flag. A disarmed stroke
    // keeps its tick count until its next tick, and keeps an end it has
    // already reached.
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
        // The count stays. The cut picture lasts until a tick finds the count
        // at 0 again, and a stroke armed again at once gets only the rest of
        // this window.
        result.cutCompleted = true;
        w.armed = false;
        w.endReached = false;
    }
    return result;
}

} // namespace darken
