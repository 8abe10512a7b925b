// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training_rules/StageRules.h"

namespace darken {

namespace {

// The second stage's pictures and call, on a showing and on "もう一回" alike.
void enterSecondStage(StageScene& scene)
{
    scene.pictures = PictureSet::SecondStage;
    scene.storyLine = kSecondStageCallText;
}

MilestoneEffect reachMilestone(Progress& progress)
{
    MilestoneEffect effect = milestoneFor(progress.cutCount, progress.stage);
    if (effect.completesStage)
        progress.stage = effect.newStage;
    return effect;
}

} // namespace

StageScene prepareShowing(Progress& progress)
{
    StageScene scene;
    const bool completed = progress.cutCount >= kStageCuts;
    scene.target = completed ? TargetShows::Completion : TargetShows::Target;
    scene.storyLine = completed ? kNoMoreTrainingText : kInstructionText;
    if (progress.stage == kSecondStageValue) {
        // The completion picture still stays up for this showing. The
        // strokes start again at the next one.
        if (completed)
            progress.cutCount = 0;
        enterSecondStage(scene);
    } else {
        scene.pictures = PictureSet::FirstStage;
    }
    return scene;
}

StageScene startSecondStage(Progress& progress)
{
    StageScene scene;
    if (progress.stage == kSecondStageValue) {
        progress.cutCount = 0;
        scene.target = TargetShows::Target;
        enterSecondStage(scene);
    }
    return scene;
}

MilestoneEffect countCut(Progress& progress)
{
    ++progress.cutCount;
    return reachMilestone(progress);
}

MilestoneEffect useTechnique(Progress& progress)
{
    progress.cutCount = kStageCuts;
    return reachMilestone(progress);
}

} // namespace darken
