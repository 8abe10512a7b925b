// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "files/RegularFile.h"
#include "state/TextReader.h"

namespace darken {

// Whole-file access for the save files. Each call opens and closes its file
// and throws FileError (state/FileError.h) on failure.

// All bytes of the file, up to the size it had when it was opened. Others
// may read it at the same time.
std::string readDataFile(const std::string& path);

// The bytes of an opened file for a TextReader, piece by piece. Throws the
// FileError of the open, and the source throws that of a read.
TextReader::Source dataFileSource(RegularFileReader& file, const std::string& path);

// Replaces the file's contents with `bytes`. The old contents stay whole
// until the new ones are safely on disk: the new ones go to a file beside
// it, which is synced and renamed over it. A failure up to the rename
// leaves the old file exactly as it was, and no new file remains. A failed
// sync of the folder after the rename is reported too, though the new
// contents are in place: they might not survive a power loss, and the next
// save tries again. A link is followed, and the file it points to is
// replaced. The folder is never created. An existing file that may not be
// written is refused.
void replaceDataFile(const std::string& path, std::string_view bytes);

} // namespace darken
