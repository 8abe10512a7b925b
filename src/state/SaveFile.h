#pragma once

#include <string>

#include "state/GameState.h"
#include "state/IoError.h"

// dat/my.dat into GameState, then dat/name.dat into nameList, both found
// beside the executable. The first error stops the load and is thrown.
void LoadGameState();
// GameState into dat/my.dat. Throws EInOutError; a failed save leaves the
// previous file as it was.
void SaveGameState();

// The same on explicit paths and records, for the two wrappers above and
// for tests.
void LoadGameStateFrom(const std::string& myDatPath, const std::string& nameDatPath,
                       tmy& state, NameList& names);
void SaveGameStateTo(const std::string& myDatPath, const tmy& state);
