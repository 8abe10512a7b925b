// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Reads game files that a player may have replaced by anything at all. A
// named pipe, a device, a socket or a folder in place of a picture, a wave
// or a save file must neither stall the game nor be read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// Writes all of `bytes` to `fd`: interrupted writes are retried and short
// ones continued. False with errno set when a write fails; a write that
// makes no progress counts as EIO.
bool writeAll(int fd, std::string_view bytes);

// Reads a regular file piece by piece into the caller's buffer, for a
// reader that stops where its format ends. It never reads past the size
// the file had when it was opened, so a file that a writer keeps growing
// still has an end. The file is open while the object lives.
class RegularFileReader {
public:
    // Opens as openRegularFile does; error() tells whether it failed.
    explicit RegularFileReader(const std::string& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // 0, or the error number of the open or of the last read.
    int error() const { return error_; }
    // Up to `size` bytes into `buffer`: their count, 0 at the end, or -1
    // with error() set.
    long read(char* buffer, std::size_t size);

private:
    int fd_ = -1;
    int error_ = 0;
    std::uint64_t left_ = 0; // bytes up to the size seen at the open
};

// Copies the next `count` bytes of `in` (fewer where it ends sooner) to
// `out`. Returns 0, or the error number of the read or the write.
int copyInto(RegularFileReader& in, std::uint64_t count, int out);

} // namespace darken
