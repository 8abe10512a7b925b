// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "training_rules/StagePictures.h"

using namespace darken;

namespace {

// The screen loads a set by these rows alone: each of its pictures must
// have one row, and every file must be one the build puts into the game.
TEST(StagePictures, eachPictureHasOneRowAndFilesTheGameHas)
{
    for (std::size_t i = 0; i < kStageImageCount; ++i)
        EXPECT_EQ(std::count_if(kStagePictures.begin(), kStagePictures.end(),
                                [i](const StagePicture& p) { return static_cast<std::size_t>(p.image) == i; }),
                  1)
            << "image " << i;
    for (const StagePicture& picture : kStagePictures)
        for (PictureSet set : {PictureSet::FirstStage, PictureSet::SecondStage}) {
            const std::string path = std::string(DARKEN_BUILT_GAME_DIR) + "/" + std::string(picture.file(set));
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        }
}

} // namespace
