// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform_base/GameFolder.h"
#include "state/FileError.h"
#include "state/Progress.h"

namespace darken {

// Where the player's files are.
struct SaveFiles {
    std::string progress; // my.dat: read at start-up, written at the end
    std::string nameList; // name.dat: read at start-up only
    // A save of the player's own, away from the game folder: the game
    // folder's fresh my.dat, copied to `progress` at the player's first
    // start. Empty for a save beside the game.
    std::string freshProgress;

    // dat/my.dat and dat/name.dat of the game folder.
    static SaveFiles besideGame(const GameFolder& folder);
    // my.dat in $XDG_DATA_HOME/samurai-darken/dat/ (~/.local/share when the
    // variable is unset or not an absolute path); name.dat and the fresh
    // save stay in the game folder.
    static SaveFiles perUser(const GameFolder& folder, const char* xdgDataHome, const char* home);
};

// my.dat into `progress`, then name.dat into `names`. The first error stops
// the load and is thrown as FileError. A save of the player's own is first
// set up: its folder made for the player alone and, when there is no save
// yet, the fresh one copied there; where that cannot be done the fresh save
// is read, and the end of the game reports the folder.
void loadProgress(const SaveFiles& files, Progress& progress, NameList& names);
// `progress` into my.dat. Throws FileError; a failed save leaves the
// previous file as it was.
void saveProgress(const SaveFiles& files, const Progress& progress);

} // namespace darken
