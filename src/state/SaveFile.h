#pragma once

#include <string>

#include "state/Progress.h"
#include "state/FileError.h"

// dat/my.dat into GameState, then dat/name.dat into nameList, both found
// beside the executable. The first error stops the load and is thrown.
void LoadProgress();
// GameState into dat/my.dat. Throws FileError; a failed save leaves the
// previous file as it was.
void SaveProgress();

// The same on explicit paths and records, for the two wrappers above and
// for tests.
void LoadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                       Progress& state, NameList& names);
void SaveProgressTo(const std::string& myDatPath, const Progress& state);
