// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace darken {

// The four invisible zones over the corners of the target picture.
enum class HitZone { UpperLeft, LowerRight, LowerLeft, UpperRight };

// DownRight goes from the upper-left zone to the lower-right one.
// DownLeft goes from the upper-right zone to the lower-left one.
// Both strokes share one stream of ticks (StrokeTicker, every 10 ms).
// StrokeSchedule judges both at each tick, down-right first.
enum class StrokeKind { DownRight, DownLeft };

struct StrokeState {
    bool armed = false;      // start zone touched, stroke being timed
    bool endReached = false; // end zone touched while armed
    // Ticks that found the stroke armed since the count was last 0. Arming
    // does not reset it. A tick that finds the stroke not armed does, and
    // so does the end of the window.
    std::int32_t ticks = 0;
};

struct TickResult {
    bool hideCutPicture = false;
    bool cutCompleted = false; // applied after hideCutPicture

    bool operator==(const TickResult&) const = default;
};

// Turns zone movements and ticks into cuts. A cut is a stroke from a start
// zone to its diagonally opposite end zone within kWindowTicks ticks.
class StrokeDetector {
public:
    // True when the zone arms a stroke that was not armed, so a cut may
    // follow.
    bool pointerOverZone(HitZone zone);

    // `blocked` means the completion picture is up; the tick then changes
    // nothing.
    TickResult tick(StrokeKind kind, bool blocked);

    const StrokeState& state(StrokeKind kind) const { return states_[index(kind)]; }
    // No stroke is armed and every count is 0. A tick then changes no state;
    // it only hides a cut picture that is still shown.
    bool atRest() const;

    static constexpr std::int32_t kWindowTicks = 10;

private:
    static constexpr std::size_t index(StrokeKind kind) { return static_cast<std::size_t>(kind); }
    StrokeState& stateOf(StrokeKind kind) { return states_[index(kind)]; }

    std::array<StrokeState, 2> states_{};
};

} // namespace darken
