#include "state/Progress.h"

void SetStartupDefaults(Progress& state)
{
    state.firstText.clear();
    state.stage = 0;
    state.presetValue = 999;
}

void ResetProgress(Progress& progress)
{
    progress.cutCount = 0;
    progress.presetValue = 999;
}

void ResetMaxDistance(Progress& progress)
{
    progress.maxDistance = 200;
}
