#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The set of target, completion and cut pictures that a stage uses.
enum class PictureSet { FirstStage, SecondStage };

// The pictures of the training screen that a picture set fills.
enum class StageImage { Target, CompletedTarget, CutDownRight, CutDownLeft, Portrait, Sword };
inline constexpr std::size_t kStageImageCount = 6;

// One picture of both sets: a file inside the game folder.
struct StagePicture {
    StageImage image;
    std::string_view firstStage;
    std::string_view secondStage;

    constexpr std::string_view file(PictureSet set) const
    {
        return set == PictureSet::SecondStage ? secondStage : firstStage;
    }
};

// Loaded on every showing and by "もう一回", in this order; the first picture
// that fails ends the load, and the pictures after it keep what they had.
// A fresh stage also puts back the first portrait and sword.
inline constexpr std::array<StagePicture, kStageImageCount> kStagePictures = {{
    {StageImage::Target, "cg/ki.bmp", "cg/ki3.bmp"},
    {StageImage::CompletedTarget, "cg/ki2.bmp", "cg/ki4.bmp"},
    {StageImage::CutDownRight, "cg/ci.bmp", "cg/ci3.bmp"},
    {StageImage::CutDownLeft, "cg/ci2.bmp", "cg/ci4.bmp"},
    {StageImage::Portrait, "cg/char0.bmp", "cg/char0.bmp"},
    {StageImage::Sword, "cg/ken0.bmp", "cg/ken0.bmp"},
}};
