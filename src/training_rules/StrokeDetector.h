// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace darken {

// The four invisible zones over the corners of the target picture.
enum class HitZone { UpperLeft, LowerRight, LowerLeft, UpperRight };

// DownRight: the upper-left zone, then the lower-right one.
// DownLeft:  the upper-right zone, then the lower-left one.
// Each stroke is judged on its own 10 ms timer.
enum class StrokeKind { DownRight, DownLeft };

struct StrokeState {
    bool armed = false;      // start zone touched, stroke being timed
    bool endReached = false; // end zone touched while armed
    std::int32_t ticks = 0;  // timer ticks since the stroke was armed
};

struct TickResult {
    bool hideCutPicture = false;
    bool cutCompleted = false; // applied after hideCutPicture

    bool operator==(const TickResult&) const = default;
};

// Turns zone movements and timer ticks into cuts. A cut is a stroke from a
// start zone to its diagonally opposite end zone within 10 ticks.
class StrokeDetector {
public:
    // True when the zone armed a stroke that was not armed: a cut may come.
    bool pointerOverZone(HitZone zone);

    // blocked: the completion picture is up, and then nothing changes.
    TickResult tick(StrokeKind kind, bool blocked);

    const StrokeState& state(StrokeKind kind) const { return states_[index(kind)]; }
    // No stroke armed and every count at 0: a tick changes nothing here; it
    // only hides a cut picture that is still shown.
    bool atRest() const;

    static constexpr std::int32_t kWindowTicks = 10;

private:
    static constexpr std::size_t index(StrokeKind kind) { return static_cast<std::size_t>(kind); }
    StrokeState& stateOf(StrokeKind kind) { return states_[index(kind)]; }

    std::array<StrokeState, 2> states_{};
};

} // namespace darken
