// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The system's side of the save files: replacing a file whole, and the
// player's folders. Each returns 0 or the error number of what failed, for
// the caller to report.

#include <string>
#include <string_view>

namespace darken {

// Replaces the contents of the file at `path` with `bytes`, atomically: the
// new contents go to a file beside it, which is synced and renamed over it,
// and the folder is synced after. A failure up to the rename leaves the old
// file as it was and no new file; a failed sync of the folder is reported
// though the new contents are in place. A link is followed; `target` is set
// to the file that is replaced. The folder is never created, and an
// existing file that may not be written, or is not a regular file, is
// refused.
int replaceFileWhole(const std::string& path, std::string_view bytes, std::string& target);

// 0 when `path` is a folder, ENOTDIR when something else is there,
// otherwise the error of looking.
int folderStatus(const std::string& path);

// Makes the folder at `path`, for the player alone; 0 also when it exists.
int makePrivateFolder(const std::string& path);

// Whether nothing at all is at `path`, not even a broken link.
bool nothingAt(const std::string& path);

// Whether `path` names its file from the root, whatever the working
// directory: "/home/p" on Linux, "C:/Users/p" on Windows.
bool isAbsolutePath(const std::string& path);

} // namespace darken
