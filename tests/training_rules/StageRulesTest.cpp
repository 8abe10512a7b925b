// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "training_rules/StageRules.h"

using namespace darken;

namespace {

// Checks the rules that carry a Progress through the two stages: preparing a showing, starting the
// second stage over, and counting a cut or the technique. Each rule changes the Progress it is
// given in place and returns what the screen should show or do. The tests therefore start from a
// count and a stage, apply one rule, and compare both the Progress left behind and the value
// returned.
Progress at(int cutCount, int stage)
{
    Progress p;
    p.cutCount = cutCount;
    p.stage = stage;
    return p;
}

TEST(StageRules, eachShowingPreparesTheStageItFinds)
{
    const struct {
        const char* situation;
        int count, stage;
        int countAfter;
        TargetShows target;
        PictureSet pictures;
        std::string_view line;
    } cases[] = {
        {"first stage, fresh", 0, 0, 0, TargetShows::Target, PictureSet::FirstStage, kInstructionText},
        {"first stage, one short", 319, 0, 319, TargetShows::Target, PictureSet::FirstStage, kInstructionText},
        {"training over", 320, 0, 320, TargetShows::Completion, PictureSet::FirstStage, kNoMoreTrainingText},
        {"a stage value of neither kind counts as the first", 5, 7, 5, TargetShows::Target, PictureSet::FirstStage,
         kInstructionText},
        // The completion picture stays up for this showing; the count starts over.
        {"first stage just completed", 320, 100, 0, TargetShows::Completion, PictureSet::SecondStage,
         kSecondStageCallText},
        {"a count past the end from a save file", 999, 100, 0, TargetShows::Completion, PictureSet::SecondStage,
         kSecondStageCallText},
        {"second stage, under way", 57, 100, 57, TargetShows::Target, PictureSet::SecondStage,
         kSecondStageCallText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        Progress p = at(c.count, c.stage);
        const StageScene scene = prepareShowing(p);
        // The scene has to be settled from the count as it was found: 320 in stage 100 still gives
        // the completion picture, though the count is already 0 afterwards.
        EXPECT_EQ(p.cutCount, c.countAfter);
        // Preparing never rewrites the stage: 7 is treated as the first stage but stays 7.
        EXPECT_EQ(p.stage, c.stage);
        EXPECT_EQ(scene, (StageScene{c.target, c.pictures, c.line}));
    }
}

TEST(StageRules, onceMoreRestartsOnlyTheSecondStage)
{
    Progress second = at(320, kSecondStageValue);
    EXPECT_EQ(startSecondStage(second),
              (StageScene{TargetShows::Target, PictureSet::SecondStage, kSecondStageCallText}));
    EXPECT_EQ(second.cutCount, 0);

    Progress first = at(320, kFirstStageValue);
    // In the first stage the call is refused: it gives an empty scene and leaves the count at 320,
    // so the finished training stays finished.
    EXPECT_EQ(startSecondStage(first), StageScene{});
    EXPECT_EQ(first.cutCount, 320);
}

TEST(StageRules, cutsAndTheTechniqueReachTheRowsAndMoveTheStageOn)
{
    const struct {
        const char* what;
        // countCut and useTechnique have the same signature, so one table can drive both.
        MilestoneEffect (*step)(Progress&);
        int count, stage;
        int countAfter, stageAfter;
        bool completes, offersAgain;
    } cases[] = {
        {"a cut with no row", countCut, 12, 0, 13, 0, false, false},
        {"the 320th cut of the first stage", countCut, 319, 0, 320, 100, true, true},
        {"the 320th cut of the second stage", countCut, 319, 100, 320, 0, true, false},
        {"a cut past the end", countCut, 320, 100, 321, 100, false, false},
        {"the technique in the first stage", useTechnique, 5, 0, 320, 100, true, true},
        {"the technique in the second stage", useTechnique, 57, 100, 320, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Progress p = at(c.count, c.stage);
        const MilestoneEffect e = c.step(p);
        EXPECT_EQ(p.cutCount, c.countAfter);
        EXPECT_EQ(p.stage, c.stageAfter);
        EXPECT_EQ(e.completesStage, c.completes);
        EXPECT_EQ(e.offerAgain, c.offersAgain);
        // Looked up with the stage from before the step, because completing a stage changes it.
        // The 320th cut of stage 0 leaves stage 100, and the row for 320 in stage 100 would give a
        // different effect, one that offers no second round.
        EXPECT_EQ(e, milestoneFor(c.countAfter, c.stage)) << "the row of the new count";
    }
}

} // namespace
