/*
 * Defines two globals; the start-up defaults go into the caller's state, while both resets change
 * GameState itself.
 */
#include "state/GameState.h"

tmy GameState;
NameList nameList;

void SetStartupDefaults(tmy& state)
{
    state.firstText.clear();
    state.stage = 0;
    state.presetValue = 999;
}

void ResetProgress()
{
    GameState.cutCount = 0;
    GameState.presetValue = 999;
}

void ResetMaxDistance()
{
    GameState.maxDistance = 200;
}
