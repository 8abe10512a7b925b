// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/DataFile.h"

#include <cstdint>

#include "files/RegularFile.h"
#include "files/SavedFile.h"
#include "state/FileError.h"

namespace darken {

std::string readDataFile(const std::string& path)
{
    // No limit of our own: a save file is read whole whatever its size.
    RegularFileReader file(path);
    std::string bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        // Each pass adds 64 KiB of room, later trimmed to what arrived: a first read of 3000 bytes
        // takes the size from 65536 to 3000.
        bytes.resize(had + 64 * 1024);
        const long n = file.read(bytes.data() + had, bytes.size() - had);
        // A failed read counts as zero bytes, since a negative length cast to size_t would ask for
        // a huge string.
        bytes.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
        if (n < 0)
            throw fileErrorFor(file.error(), path);
        if (n == 0)
            return bytes;
    }
}

TextReader::Source dataFileSource(RegularFileReader& file, const std::string& path)
{
    if (file.error() != 0)
        throw fileErrorFor(file.error(), path);
    // The source holds `file` by reference, so the reader must outlive it; `path` is copied, for
    // errors thrown after this call.
    return [&file, path](char* buffer, std::size_t size) {
        const long n = file.read(buffer, size);
        if (n < 0)
            throw fileErrorFor(file.error(), path);
        return static_cast<std::size_t>(n);
    };
}

void replaceDataFile(const std::string& path, std::string_view bytes)
{
    std::string target;
    if (const int err = replaceFileWhole(path, bytes, target))
        throw fileErrorFor(err, target);
}

} // namespace darken
