// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "files/GameFolder.h"
#include "state/FileError.h"
#include "state/Progress.h"

namespace darken {

// Where the player's files are.
struct SaveFiles {
    std::string progress; // my.dat: read at start-up, written at the end
    std::string nameList; // name.dat: read at start-up only
    // For a save of the player's own, away from the game folder: the game
    // folder's fresh my.dat, which is copied to `progress` at the player's
    // first start. Empty for a save beside the game.
    std::string freshProgress;

    // dat/my.dat and dat/name.dat of the game folder.
    static SaveFiles besideGame(const GameFolder& folder);
    // my.dat in $XDG_DATA_HOME/samurai-darken/dat/ (~/.local/share when the
    // variable is unset or not an absolute path); name.dat and the fresh
    // save stay in the game folder. On Windows the data folder is the
    // player's roaming application data (%APPDATA%).
    static SaveFiles perUser(const GameFolder& folder, const char* xdgDataHome, const char* home);
    // perUser for a build made to keep a save per player, or for a game
    // folder that holds the file kPerUserMark, which an installer lays
    // down; besideGame otherwise, as for a copy unpacked anywhere.
    static SaveFiles ofGame(const GameFolder& folder, bool perUserBuild, const char* xdgDataHome,
                            const char* home);
};

// The file beside the executable that makes a save per player.
extern const char* const kPerUserMark;

// What became of a my.dat that failed to load once it was open: since the
// next save replaces it, a copy of its bytes is kept beside it first.
struct DamagedSaveCopy {
    std::string path;  // the copy; empty when none was made
    int error = 0;     // why a copy that was due could not be made
};

// The copies of a damaged my.dat are named this and a number, from 1 up.
std::string damagedCopyStem(const std::string& progressPath);

// Reads my.dat into `progress`, then name.dat into `names`. Each stops
// after its last field, and whatever follows is never read. The first
// error stops the load and is thrown as FileError. When my.dat was open by
// then, and held anything, its bytes are copied first to a new file beside
// it: through the end of its last field, as a load that went on past a bad
// number would read it, or up to a read that failed. `damaged` learns of
// the copy. A copy that cannot be made changes nothing else. A save of the player's own is
// set up first: its folder is made for the player alone, and the fresh save
// is copied there when there is no save yet. Where that fails, the fresh
// save is read instead, and the save at the end of the game reports the
// folder's error.
void loadProgress(const SaveFiles& files, Progress& progress, NameList& names,
                  DamagedSaveCopy* damaged = nullptr);
// Writes `progress` into my.dat. Throws FileError; a failed save leaves
// the previous file as it was.
void saveProgress(const SaveFiles& files, const Progress& progress);

} // namespace darken
