// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/NumberedCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "files/GameFolder.h"
#include "files/RegularFile.h"

namespace darken {

namespace {

// Past this many copies something else is wrong; the search stops there.
constexpr int kMostCopies = 9999;

int createNumbered(const std::string& stem, std::string& path)
{
    for (int number = 1; number <= kMostCopies; ++number) {
        path = stem + std::to_string(number);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// File systems that cannot sync say EINVAL; there is nothing more to wait for.
bool synced(int fd)
{
    return fsync(fd) == 0 || errno == EINVAL;
}

int copyAndSync(RegularFileReader& in, std::uint64_t count, int out)
{
    if (const int err = copyInto(in, count, out))
        return err;
    return synced(out) ? 0 : errno;
}

} // namespace

int copyToNumberedFile(const std::string& from, std::uint64_t count, const std::string& stem,
                       std::string& made)
{
    made.clear();
    RegularFileReader in(from);
    if (in.error() != 0)
        return in.error();
    std::string path;
    const int out = createNumbered(stem, path);
    if (out < 0)
        return errno;
    int err = copyAndSync(in, count, out);
    if (close(out) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        unlink(path.c_str());
        return err;
    }
    // The copy must be on disk before the save that it guards against
    // replaces the original.
    const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    made = path;
    return 0;
}

} // namespace darken
