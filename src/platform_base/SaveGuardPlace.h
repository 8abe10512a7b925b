// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace darken {

// Where the guard of one save file and the channel to the game holding it
// live: a folder of the user's runtime folder, $XDG_RUNTIME_DIR/
// samurai-darken/, made for the user alone. Both are named by a hash of the
// save's canonical path, so that every start for the same save meets the
// same guard, whichever way it spells the path, and a start for another
// save (another game folder) meets another.
struct SaveGuardPlace {
    std::string folder;   // the runtime folder's samurai-darken/
    std::string lockFile; // <hash>.lock
    // <hash>.socket; empty where the path is too long for a local socket
    // (108 bytes with its end), so that there is a guard but no channel.
    std::string socket;

    // The place for the save at `savePath`, which need not exist yet, with
    // its folder made (mode 0700) or checked. Nothing when there is no
    // runtime folder to use: `runtimeDir` unset, empty, not absolute or not
    // a folder; our folder in it not a folder of the user's own, or not
    // to be made.
    static std::optional<SaveGuardPlace> forSave(const char* runtimeDir, const std::string& savePath);
};

// The save's absolute path with links, "." and ".." resolved as far as the
// path exists, and the rest, which a first start has still to make, only
// tidied; the file itself need not exist.
std::string canonicalSavePath(const std::string& savePath);

} // namespace darken
