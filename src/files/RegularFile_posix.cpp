// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace darken {

namespace {

int readAll(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    try {
        struct stat st{};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
                return EFBIG;
            bytes.reserve(static_cast<std::size_t>(st.st_size));
        }
        // Read to the end rather than trusting the size: the file may grow
        // or shrink while it is read.
        std::uint8_t piece[64 * 1024];
        for (;;) {
            const ssize_t n = read(fd, piece, sizeof piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                return 0;
            if (static_cast<std::size_t>(n) > maxBytes - bytes.size())
                return EFBIG;
            bytes.insert(bytes.end(), piece, piece + n);
        }
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

// 0 for a regular file, EISDIR for a folder, and ENXIO for a pipe, a device
// or a socket. ENXIO is what opening a pipe that no one reads gives.
int notRegularError(mode_t mode)
{
    if (S_ISREG(mode))
        return 0;
    return S_ISDIR(mode) ? EISDIR : ENXIO;
}

} // namespace

int openRegularFile(const std::string& path, int access)
{
    // The stat keeps a device from being opened at all, since opening some
    // devices has effects of its own. O_NONBLOCK keeps a pipe swapped in
    // after the stat from stalling the open.
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return -1;
    if (const int err = notRegularError(st.st_mode)) {
        errno = err;
        return -1;
    }
    const int fd = open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int err = fstat(fd, &st) != 0 ? errno : notRegularError(st.st_mode);
    if (err != 0) {
        close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return errno;
    const int err = readAll(fd, maxBytes, bytes);
    close(fd);
    if (err != 0) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return err;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

RegularFileReader::RegularFileReader(const std::string& path)
{
    fd_ = openRegularFile(path, O_RDONLY);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat st{};
    if (fstat(fd_, &st) != 0)
        error_ = errno;
    else if (st.st_size > 0)
        left_ = static_cast<std::uint64_t>(st.st_size);
}

RegularFileReader::~RegularFileReader()
{
    if (fd_ >= 0)
        close(fd_);
}

long RegularFileReader::read(char* buffer, std::size_t size)
{
    if (error_ != 0)
        return -1;
    if (size > left_)
        size = static_cast<std::size_t>(left_);
    if (size == 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = errno;
            return -1;
        }
        left_ -= static_cast<std::uint64_t>(n);
        return static_cast<long>(n);
    }
}

} // namespace darken
