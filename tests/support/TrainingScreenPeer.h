// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include "training/TrainingScreen.h"

namespace darken {

// The stroke states behind a training screen, for tests.
class TrainingScreenPeer {
public:
    static const StrokeDetector& detector(const TrainingScreen& screen) { return screen.strokes_.detector_; }
};

} // namespace darken
