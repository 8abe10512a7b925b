// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/DataFile.h"

#include <cstdint>
#include <vector>

#include "files/RegularFile.h"
#include "files/SavedFile.h"
#include "state/FileError.h"

namespace darken {

std::string readDataFile(const std::string& path)
{
    // No limit of our own: a save file is read whole whatever its size.
    std::vector<std::uint8_t> bytes;
    if (const int err = readRegularFile(path, SIZE_MAX, bytes))
        throw fileErrorFor(err, path);
    return std::string(bytes.begin(), bytes.end());
}

void replaceDataFile(const std::string& path, std::string_view bytes)
{
    std::string target;
    if (const int err = replaceFileWhole(path, bytes, target))
        throw fileErrorFor(err, target);
}

} // namespace darken
