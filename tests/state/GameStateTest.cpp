/*
 * Checks the three reset functions by filling one record, applying a reset, and comparing it whole
 * with a second copy in which just the expected fields differ.
 */
#include <gtest/gtest.h>

#include "state/GameState.h"

namespace {

tmy Progress()
{
    // No value here equals one a reset writes, so a reset that skipped a field would show.
    tmy s;
    s.firstText = "t";
    s.maxDistance = 77;
    s.stage = 100;
    s.cutCount = 57;
    s.presetValue = 5;
    s.extraText1 = "x";
    s.byteTable[3] = 9;
    return s;
}

TEST(GameStateResets, ResetProgressClearsTheCountAndKeepsTheStage)
{
    GameState = Progress();
    ResetProgress();
    tmy expected = Progress();
    expected.cutCount = 0;
    expected.presetValue = 999;
    EXPECT_EQ(GameState, expected);
}

TEST(GameStateResets, ResetMaxDistanceChangesNothingElse)
{
    GameState = Progress();
    ResetMaxDistance();
    tmy expected = Progress();
    expected.maxDistance = 200;
    EXPECT_EQ(GameState, expected);
}

TEST(GameStateResets, StartupDefaultsSetOnlyTheirThreeFields)
{
    // Takes its record by argument; the other two work on GameState.
    tmy s = Progress();
    SetStartupDefaults(s);
    tmy expected = Progress();
    expected.firstText.clear();
    expected.stage = 0;
    expected.presetValue = 999;
    EXPECT_EQ(s, expected);
}

} // namespace
