// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/Progress.h"

namespace darken {

// One row of the story: what changes when the cut count reaches `count`.
// Picture files are paths inside the game folder; empty means none, and no
// row has both. A message breaks its lines with '\n', which a label shows
// as a line break. Messages are marked for translation in
// kMilestonesContext, picture names in kPictureNamesContext.
struct Milestone {
    std::int32_t count;
    std::string_view message;
    std::string_view portraitFile;
    std::string_view swordFile;
    // What a screen reader calls the picture of the row, if it has one.
    std::string_view pictureName = {};
};

// Rows for 10 to 320 in steps of 10, and one for 185. Both stages use the
// same rows.
extern const std::array<Milestone, 33> kMilestones;
inline constexpr char kMilestonesContext[] = "Milestones";

constexpr std::int32_t kStageCuts = 320;

struct MilestoneEffect {
    bool matched = false; // when false every other field is empty or false
    std::string message;
    std::string portraitFile;
    std::string swordFile;
    // The names of the pictures above; each is empty when its file is.
    std::string portraitName;
    std::string swordName;
    bool completesStage = false;
    std::int32_t newStage = 0; // meaningful when completesStage
    bool offerAgain = false;   // the completion moved to the second stage

    bool operator==(const MilestoneEffect&) const = default;
};

// The effect of the row for exactly cutCount. At 320 it also changes the
// stage; any stage other than the second counts as the first.
MilestoneEffect milestoneFor(std::int32_t cutCount, std::int32_t stage);

} // namespace darken
