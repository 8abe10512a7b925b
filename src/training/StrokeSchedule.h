// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "base/TickSource.h"
#include "training_rules/StrokeDetector.h"
#include "training_rules/StrokeTicker.h"

namespace darken {

// When the training screen's strokes are judged. Both strokes are judged
// on one grid of ticks, the down-right one first. The ticks sleep while a
// tick could change nothing: while the strokes are blocked, or while they
// are at rest with no cut picture up (also while the screen is hidden).
// Whatever a tick could act on wakes them through update().
class StrokeSchedule {
public:
    // What the schedule asks of the screen, and tells it.
    struct Screen {
        // The completion picture is up: the strokes change nothing.
        std::function<bool()> strokesBlocked;
        // A cut picture is shown, which a tick may have to hide.
        std::function<bool()> cutPictureShown;
        // One stroke was judged on a tick.
        std::function<void(StrokeKind, const TickResult&)> judged;
    };

    // The strokes are timed by `ticks` (a test's clock), which must outlive
    // the schedule, or without it by the event loop's precise timer on the
    // steady clock.
    StrokeSchedule(TickSource* ticks, Screen screen);
    ~StrokeSchedule();
    StrokeSchedule(const StrokeSchedule&) = delete;
    StrokeSchedule& operator=(const StrokeSchedule&) = delete;

    // The pointer came over a zone. True when that armed a stroke, so a
    // cut may follow.
    bool pointerOverZone(HitZone zone);
    // Each change to the strokes, the cut pictures or the block ends here.
    void update();

private:
    friend class TrainingScreenPeer;

    void tick();

    Screen screen_;
    StrokeDetector detector_;
    std::unique_ptr<TickSource> ownTicks_;
    StrokeTicker ticker_;
};

} // namespace darken
