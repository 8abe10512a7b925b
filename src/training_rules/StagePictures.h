// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/Translatable.h"

namespace darken {

// The set of target, completion and cut pictures that a stage uses.
enum class PictureSet { FirstStage, SecondStage };

// The pictures of the training screen that a picture set fills.
enum class StageImage { Target, CompletedTarget, CutDownRight, CutDownLeft, Portrait, Sword };
inline constexpr std::size_t kStageImageCount = 6;

// The names a screen reader gives the pictures. Each name says what its
// picture shows. They are marked for translation in this context.
inline constexpr char kPictureNamesContext[] = "PictureNames";
inline constexpr std::string_view kCutTargetName = QT_TRANSLATE_NOOP("PictureNames", "斬られた的");

// One picture of both sets: a file inside the game folder, and its name.
struct StagePicture {
    StageImage image;
    std::string_view firstStage;
    std::string_view secondStage;
    std::string_view name;

    constexpr std::string_view file(PictureSet set) const
    {
        return set == PictureSet::SecondStage ? secondStage : firstStage;
    }
};

// A set is loaded in this order at every showing, and when "もう一回"
// starts the second stage again. The first picture that fails ends the
// load, and the pictures after it keep what they had. Loading a set also
// puts back the first portrait and sword.
inline constexpr std::array<StagePicture, kStageImageCount> kStagePictures = {{
    {StageImage::Target, "cg/ki.bmp", "cg/ki3.bmp", QT_TRANSLATE_NOOP("PictureNames", "的")},
    {StageImage::CompletedTarget, "cg/ki2.bmp", "cg/ki4.bmp", QT_TRANSLATE_NOOP("PictureNames", "的（修行完了）")},
    {StageImage::CutDownRight, "cg/ci.bmp", "cg/ci3.bmp", kCutTargetName},
    {StageImage::CutDownLeft, "cg/ci2.bmp", "cg/ci4.bmp", kCutTargetName},
    {StageImage::Portrait, "cg/char0.bmp", "cg/char0.bmp", QT_TRANSLATE_NOOP("PictureNames", "ダルケン")},
    {StageImage::Sword, "cg/ken0.bmp", "cg/ken0.bmp", QT_TRANSLATE_NOOP("PictureNames", "名刀・風林火山")},
}};

} // namespace darken
