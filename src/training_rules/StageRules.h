// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "platform_base/Translatable.h"
#include "state/Progress.h"
#include "training_rules/Milestones.h"
#include "training_rules/StagePictures.h"

namespace darken {

// What the training screen's stage steps do to the progress, and what the
// screen is to show afterwards. The screen applies the result.

// What stands where the target is.
enum class TargetShows {
    AsBefore,  // whatever showed before
    Target,    // the target, to be cut
    Completion // the completion picture, which stops the strokes
};

struct StageScene {
    TargetShows target = TargetShows::AsBefore;
    // The picture set to load (with the portrait and sword of a fresh stage).
    std::optional<PictureSet> pictures;
    // The new story line; empty leaves it as it is.
    std::string_view storyLine;

    bool operator==(const StageScene&) const = default;
};

// The stage's texts, marked for translation in this context.
inline constexpr char kStageRulesContext[] = "StageRules";
inline constexpr std::string_view kInstructionText =
    QT_TRANSLATE_NOOP("StageRules", "マウスを絵の上で斜めに振り下ろしましょう");
inline constexpr std::string_view kNoMoreTrainingText = QT_TRANSLATE_NOOP("StageRules", "もう修行できません");
inline constexpr std::string_view kSecondStageCallText = QT_TRANSLATE_NOOP("StageRules", "弓矢狼！！！ゆるさぬ！");

// Each showing of the screen. A first stage shows the target, or the
// completion picture once 320 cuts are made. The second stage starts from 0
// when it is reached with the first stage's full count.
StageScene prepareShowing(Progress& progress);

// "もう一回": in the second stage it starts that stage afresh; in the first it
// changes nothing (the screen only hides the button).
StageScene startSecondStage(Progress& progress);

// One more cut, and the story row it reaches; completing a stage moves the
// stage on.
MilestoneEffect countCut(Progress& progress);

// The special technique: the full count at once, and the row of 320.
MilestoneEffect useTechnique(Progress& progress);

} // namespace darken
