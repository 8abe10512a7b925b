// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace darken {

// Whole-file access for the save files. Each call opens and closes its file
// and throws FileError (state/FileError.h) on failure.

// All bytes of the file. Others may read it at the same time.
std::string readDataFile(const std::string& path);

// Puts `bytes` in place of the file's contents so that the old contents
// stay whole until the new ones are safely on disk: they are written to a
// new file beside it, synced, and renamed over it. On any failure up to the
// rename the old file is left exactly as it was and no new file remains. A
// failed sync of the folder after the rename is reported as well, although
// the new contents are then in place: they might not survive a power loss,
// and the next save tries again. The folder is never created; an existing
// file that may not be written is refused.
void replaceDataFile(const std::string& path, std::string_view bytes);

} // namespace darken
