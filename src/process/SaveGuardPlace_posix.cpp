// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuardPlace.h"

#include <filesystem>

#include "process/ProcessCalls.h"

namespace darken {

// Turns a save's path into the names of its lock file and socket. forSave settles the folder
// first, then hashes what canonicalSavePath returns, so that different spellings of one path share
// a base name. Only the folder is made here, not the lock file or the socket.
std::string canonicalSavePath(const std::string& savePath)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(savePath, error);
    if (!error)
        return resolved.string();
    // A folder on the way may not be searched: the path is then only made
    // absolute and tidied.
    return std::filesystem::absolute(savePath, error).lexically_normal().string();
}

std::optional<SaveGuardPlace> SaveGuardPlace::forSave(const char* runtimeDir, const std::string& savePath)
{
    if (!runtimeDir || runtimeDir[0] != '/')
        return std::nullopt;
    if (!isFolder(runtimeDir))
        return std::nullopt;
    std::string folder = runtimeDir;
    // "/run/user/1000//" loses both slashes, while "/" alone is kept and gets no second one below.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    folder += folder.back() == '/' ? "samurai-darken" : "/samurai-darken";
    if (!ownFolder(folder))
        return std::nullopt;

    const std::string base = folder + "/" + guardName(canonicalSavePath(savePath));
    SaveGuardPlace place{folder, base + ".lock", base + ".socket"};
    // The name adds 24 bytes to the folder ("/", 16 digits, ".socket"), so with a limit of 107 a
    // folder of up to 83 bytes keeps its channel.
    if (place.socket.size() > longestSocketPath())
        place.socket.clear();
    return place;
}

} // namespace darken
