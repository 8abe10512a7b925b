// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/SavedFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "files/GameFolder.h"
#include "files/RegularFile.h"

namespace darken {

namespace {

// A save file the player has linked elsewhere is written where the link
// points, so the link survives the rename.
std::string followLink(const std::string& path)
{
    struct stat st{};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target(real);
    std::free(real);
    return target;
}

std::string uniqueSuffix()
{
    static std::mt19937_64 random(
        std::random_device{}()
        ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(getpid()));
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = kChars[random() % (sizeof kChars - 1)];
    return suffix;
}

// File systems that cannot sync say EINVAL; there is nothing more to wait for.
bool syncFailed(int fd)
{
    return fsync(fd) != 0 && errno != EINVAL;
}

// The error when the file at `path` may not be replaced. Opening it for
// writing, without truncating, is the one check that sees every reason it
// may not be written: mode bits, ACLs, read-only mounts. Anything but a
// regular file (a pipe, a device) is refused, not replaced, because the
// player put it there. `known` says whether `mode` now holds the file's
// mode; false when there is no file yet.
int checkReplaceable(const std::string& path, mode_t& mode, bool& known)
{
    known = false;
    const int fd = openRegularFile(path, O_WRONLY);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    struct stat st{};
    known = fstat(fd, &st) == 0;
    close(fd);
    mode = st.st_mode & 07777;
    return 0;
}

// Creates the temporary file "<path>.XXXXXX" beside the save. The name is
// made here rather than by mkstemp, because mkstemp always creates mode
// 0600, and the umask cannot be read without changing it for the whole
// process. A new save gets 0644 less the umask, as any new file does; a
// replaced one gets its old mode back.
int createBeside(const std::string& path, std::string& tempPath, int& fd)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + uniqueSuffix();
        fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

} // namespace

int replaceFileWhole(const std::string& requestedPath, std::string_view bytes, std::string& path)
{
    path = followLink(requestedPath);
    const std::string folder = folderOf(path);

    struct stat folderStat{};
    if (stat(folder.c_str(), &folderStat) != 0)
        return errno;
    if (!S_ISDIR(folderStat.st_mode))
        return ENOTDIR;

    mode_t mode = 0;
    bool keepMode = false;
    if (const int err = checkReplaceable(path, mode, keepMode))
        return err;

    std::string tempPath;
    int fd = -1;
    if (const int err = createBeside(path, tempPath, fd))
        return err;
    const auto fail = [&](int err, bool open) {
        if (open)
            close(fd);
        unlink(tempPath.c_str());
        return err;
    };
    if (keepMode)
        fchmod(fd, mode); // at worst the new file keeps 0644 less the umask
    if (!writeAll(fd, bytes) || syncFailed(fd))
        return fail(errno, true);
    if (close(fd) != 0)
        return fail(errno, false);
    if (rename(tempPath.c_str(), path.c_str()) != 0)
        return fail(errno, false);

    // The rename reaches the disk only when the folder is synced. A folder
    // that cannot be opened for reading is left to the system's own
    // write-back. The new contents are already in place, and failing here
    // would only keep the player from ever closing the game.
    const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    const bool dirSyncFailed = syncFailed(dirFd);
    const int err = errno;
    close(dirFd);
    return dirSyncFailed ? err : 0;
}

int folderStatus(const std::string& path)
{
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int makePrivateFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0700) != 0 && errno != EEXIST ? errno : 0;
}

bool nothingAt(const std::string& path)
{
    struct stat st{};
    return lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

} // namespace darken
