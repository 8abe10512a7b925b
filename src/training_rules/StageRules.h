// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "base/Translatable.h"
#include "state/Progress.h"
#include "training_rules/Milestones.h"
#include "training_rules/StagePictures.h"

namespace darken {

// The stage steps of the training screen: what each does to the progress,
// and what the screen shows afterwards. The screen applies the result.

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

// Called at each showing of the screen. It shows the target, or the
// completion picture once 320 cuts are made. In the second stage a full
// count (the first stage's, just completed) goes back to 0, while the
// completion picture still shows this once.
StageScene prepareShowing(Progress& progress);

// "もう一回" starts the second stage afresh. In the first stage it changes
// nothing; the screen only hides the button.
StageScene startSecondStage(Progress& progress);

// Counts one more cut and gives the story row it reaches. Completing a
// stage changes the stage, as milestoneFor says.
MilestoneEffect countCut(Progress& progress);

// The special technique: the full count at once, with the row of 320.
MilestoneEffect useTechnique(Progress& progress);

} // namespace darken
