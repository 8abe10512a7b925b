// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training/StrokeSchedule.h"

#include "widgets/SteadyTicks.h"

namespace darken {

StrokeSchedule::StrokeSchedule(TickSource* ticks, Screen screen)
    : screen_(std::move(screen)), ownTicks_(ticks ? nullptr : std::make_unique<SteadyTicks>()),
      ticker_(ticks ? *ticks : *ownTicks_, [this] { tick(); })
{
}

StrokeSchedule::~StrokeSchedule() = default;

bool StrokeSchedule::pointerOverZone(HitZone zone)
{
    const bool armed = detector_.pointerOverZone(zone);
    update();
    return armed;
}

// The block is asked again for the second stroke: a cut of the first may
// have completed the stage.
void StrokeSchedule::tick()
{
    for (const StrokeKind kind : {StrokeKind::DownRight, StrokeKind::DownLeft})
        screen_.judged(kind, detector_.tick(kind, screen_.strokesBlocked()));
    update();
}

void StrokeSchedule::update()
{
    ticker_.setAwake(!screen_.strokesBlocked() && (screen_.cutPictureShown() || !detector_.atRest()));
}

} // namespace darken
