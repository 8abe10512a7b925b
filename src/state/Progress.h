#pragma once

#include <array>
#include <cstdint>
#include <string>

// The player's progress. Field order is the line order of dat/my.dat.
// Texts are byte strings kept exactly as read (the game's own are Shift-JIS).
struct Progress {
    std::string firstText;
    std::int32_t maxDistance = 0;
    std::int32_t stage = 0;      // 0: first stage, 100: second stage
    std::int32_t cutCount = 0;   // cuts of the current stage, 0..320 in play
    std::int32_t presetValue = 0;
    std::string extraText1;
    std::string extraText2;
    std::string extraText3;
    std::array<std::uint8_t, 513> byteTable{};

    bool operator==(const Progress&) const = default;
};

constexpr int kNameCount = 226;
using NameList = std::array<std::string, kNameCount>;

// Both live for the whole run and are shared by the two screens directly.
extern Progress GameState;
extern NameList nameList;

// firstText empty, stage 0, presetValue 999; everything else untouched.
void SetStartupDefaults(Progress& state);

// cutCount 0 and presetValue 999; stage keeps its value.
void ResetProgress(Progress& progress);
// maxDistance 200, nothing else.
void ResetMaxDistance(Progress& progress);
