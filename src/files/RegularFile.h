// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Reads game files that a player may have replaced by anything at all. A
// named pipe, a device, a socket or a folder in place of a picture, a wave
// or a save file must neither stall the game nor be read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace darken {

// Opens the regular file at `path`, following links, with `access`
// (O_RDONLY or O_WRONLY). It never creates or truncates, and the open
// itself cannot wait. Anything else is refused before the open, and the
// file is checked again after it, in case it was swapped in between.
// Returns the descriptor, or -1 with errno set: EISDIR for a folder, ENXIO
// for a pipe, a device or a socket, otherwise the error of the stat or the
// open.
int openRegularFile(const std::string& path, int access);

// Fills `bytes` with the whole regular file at `path`. Returns 0, or the
// error number of what failed: the open's or a read's, or EFBIG for a file
// of more than `maxBytes`. `bytes` is left empty on failure.
int readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);

} // namespace darken
