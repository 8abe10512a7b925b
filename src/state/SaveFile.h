#pragma once

#include <string>

#include "platform/GameFolder.h"
#include "state/FileError.h"
#include "state/Progress.h"

// dat/my.dat into `progress`, then dat/name.dat into `names`, both in the
// game folder. The first error stops the load and is thrown as FileError.
void LoadProgress(const GameFolder& folder, Progress& progress, NameList& names);
// `progress` into dat/my.dat. Throws FileError; a failed save leaves the
// previous file as it was.
void SaveProgress(const GameFolder& folder, const Progress& progress);
// Where the progress of the game in `folder` is kept: its dat/my.dat.
std::string ProgressFile(const GameFolder& folder);

// The same on explicit paths.
void LoadProgressFrom(const std::string& myDatPath, const std::string& nameDatPath,
                      Progress& progress, NameList& names);
void SaveProgressTo(const std::string& myDatPath, const Progress& progress);
