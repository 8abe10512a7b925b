// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace darken {

// Where the guard of one save file lives, with the channel to the game that
// holds the save: $XDG_RUNTIME_DIR/samurai-darken/, a folder for the user
// alone. Both are named by a hash of the save's canonical path. So every
// start for the same save meets the same guard, however it spells the
// path, and a start for another save (another game folder) meets another.
//
// On Windows the guard is a named pipe, which needs no folder: `socket` is
// the pipe's name, \\.\pipe\samurai-darken-<user's SID>-<hash>, in UTF-8,
// and `folder` and `lockFile` are empty. Pipe names are machine-wide, hence
// the SID. Windows compares paths without case, so the hash is of the path
// in lower case there.
struct SaveGuardPlace {
    std::string folder;   // the runtime folder's samurai-darken/
    std::string lockFile; // <hash>.lock
    // <hash>.socket, or empty when the path is too long for a local socket
    // (108 bytes with its terminating zero). There is then a guard but no
    // channel.
    std::string socket;

    // The place for the save at `savePath`, which need not exist yet. Makes
    // or checks its folder (mode 0700). Gives nothing when there is no
    // runtime folder to use: `runtimeDir` is unset, empty, not absolute or
    // not a folder, or our folder in it cannot be made or is not the
    // user's own. On Windows `runtimeDir` is not read, and it gives
    // nothing only when the user's SID cannot be had.
    static std::optional<SaveGuardPlace> forSave(const char* runtimeDir, const std::string& savePath);
};

// The save's absolute path. Links, "." and ".." are resolved as far as the
// path exists; the rest, which a first start has yet to make, is only
// tidied. The file itself need not exist.
std::string canonicalSavePath(const std::string& savePath);

// The hash of a canonical path that names its guard: 16 hexadecimal digits.
std::string guardName(const std::string& canonicalPath);

} // namespace darken
