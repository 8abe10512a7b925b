// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace darken {

// The player's progress, in the line order of dat/my.dat. Texts are byte
// strings kept exactly as read; the game's own are Shift-JIS. The training
// reads and changes only stage and cutCount. No other field is ever read.
// The start-up defaults and the resets set some of them. All are kept, so
// whatever a save file holds in them survives a save.
struct Progress {
    std::string firstText;
    std::int32_t maxDistance = 0;
    std::int32_t stage = 0;      // kFirstStageValue or kSecondStageValue
    std::int32_t cutCount = 0;   // cuts of the current stage, 0..320 in play
    std::int32_t presetValue = 0;
    std::string extraText1;
    std::string extraText2;
    std::string extraText3;
    std::array<std::uint8_t, 513> byteTable{};

    bool operator==(const Progress&) const = default;
};

// The values the stage field holds.
constexpr std::int32_t kFirstStageValue = 0;
constexpr std::int32_t kSecondStageValue = 100;

// dat/name.dat: read at start-up and kept, never used or written back.
constexpr int kNameCount = 226;
using NameList = std::array<std::string, kNameCount>;


// firstText empty, stage 0, presetValue 999; everything else untouched.
void setStartupDefaults(Progress& state);

// cutCount 0 and presetValue 999; stage keeps its value.
void resetTraining(Progress& progress);
// maxDistance 200, nothing else.
void resetMaxDistance(Progress& progress);

} // namespace darken
