#include <gtest/gtest.h>

#include "state/Progress.h"

namespace {

Progress playedRecord()
{
    Progress s;
    s.firstText = "t";
    s.maxDistance = 77;
    s.stage = 100;
    s.cutCount = 57;
    s.presetValue = 5;
    s.extraText1 = "x";
    s.byteTable[3] = 9;
    return s;
}

TEST(ProgressResets, resetTrainingClearsTheCountAndKeepsTheStage)
{
    Progress s = playedRecord();
    resetTraining(s);
    Progress expected = playedRecord();
    expected.cutCount = 0;
    expected.presetValue = 999;
    EXPECT_EQ(s, expected);
}

TEST(ProgressResets, resetMaxDistanceChangesNothingElse)
{
    Progress s = playedRecord();
    resetMaxDistance(s);
    Progress expected = playedRecord();
    expected.maxDistance = 200;
    EXPECT_EQ(s, expected);
}

TEST(ProgressResets, startupDefaultsSetOnlyTheirThreeFields)
{
    Progress s = playedRecord();
    setStartupDefaults(s);
    Progress expected = playedRecord();
    expected.firstText.clear();
    expected.stage = 0;
    expected.presetValue = 999;
    EXPECT_EQ(s, expected);
}

} // namespace
