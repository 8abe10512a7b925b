// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/SavedFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "files/GameFolder.h"
#include "files/RegularFile.h"
#include "files/WidePath_win.h"

namespace darken {

namespace {

// A save file the player has linked elsewhere is written where the link
// points, so the link survives the replacing. Other reparse points, such
// as a cloud service's placeholder, are the file itself and are replaced.
std::string followLink(const std::string& path)
{
    const std::wstring wide = systemPath(path);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(wide.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return path;
    FindClose(search);
    // dwReserved0 holds the reparse tag of a reparse point.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || found.dwReserved0 != IO_REPARSE_TAG_SYMLINK)
        return path;
    const HANDLE file = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path; // a broken link is replaced, as rename does on Linux
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, target.data(), DWORD(target.size()), FILE_NAME_NORMALIZED);
    if (length >= target.size()) {
        target.resize(length + 1);
        length = GetFinalPathNameByHandleW(file, target.data(), DWORD(target.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(file);
    if (length == 0 || length >= target.size())
        return path;
    target.resize(length);
    return gamePath(target);
}

// "<path>.<process>-<count>": unique among this process's saves, and the
// exclusive create refuses one that another process left.
std::string temporaryName(const std::string& path, int attempt)
{
    static std::atomic<unsigned> count{0};
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%lx-%x-%d", GetCurrentProcessId(), count++, attempt);
    return path + suffix;
}

// The error when the file at `path` may not be replaced. Opening it for
// writing, without truncating, is the one check that sees every reason it
// may not be written: its read-only mark, its ACL, another program that
// holds it without sharing its writing. Anything but a regular file is
// refused, not replaced, because the player put it there.
int checkReplaceable(const std::string& path)
{
    const int fd = openRegularFile(path, O_WRONLY);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    _close(fd);
    return 0;
}

int createBeside(const std::string& path, std::wstring& tempPath, HANDLE& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = systemPath(temporaryName(path, attempt));
        file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return 0;
        const int err = lastErrorNumber();
        if (err != EEXIST)
            return err;
    }
    return EEXIST;
}

} // namespace

int replaceFileWhole(const std::string& requestedPath, std::string_view bytes, std::string& path)
{
    path = followLink(requestedPath);
    if (const int err = folderStatus(folderOf(path)))
        return err;
    if (const int err = checkReplaceable(path))
        return err;

    std::wstring tempPath;
    HANDLE file = INVALID_HANDLE_VALUE;
    if (const int err = createBeside(path, tempPath, file))
        return err;
    const auto fail = [&](int err) {
        DeleteFileW(tempPath.c_str());
        return err;
    };
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY);
    if (fd < 0) {
        CloseHandle(file);
        return fail(EMFILE);
    }
    int err = 0;
    if (!writeAll(fd, bytes))
        err = errno;
    else if (!FlushFileBuffers(file))
        err = lastErrorNumber();
    if (_close(fd) != 0 && err == 0)
        err = EIO;
    if (err != 0)
        return fail(err);
    // The move reaches the disk before it returns, so no folder is synced
    // after it, as it is on Linux. ReplaceFileW would keep more of the old
    // file, but fails where there is none, at a player's first save.
    if (!MoveFileExW(tempPath.c_str(), systemPath(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(lastErrorNumber());
    return 0;
}

int folderStatus(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return lastErrorNumber();
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? 0 : ENOTDIR;
}

int makePrivateFolder(const std::string& path)
{
    // A new folder takes the ACL of the one it is made in. In the player's
    // own data folder that lets in the player alone, and the system.
    if (CreateDirectoryW(systemPath(path).c_str(), nullptr))
        return 0;
    const int err = lastErrorNumber();
    return err == EEXIST ? 0 : err;
}

bool nothingAt(const std::string& path)
{
    // A link's own attributes: a broken link is something.
    if (GetFileAttributesW(systemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD err = GetLastError();
    return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND;
}

bool isAbsolutePath(const std::string& path)
{
    const bool drive = path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
    const bool share = path.size() >= 2 && (path[0] == '/' || path[0] == '\\') && (path[1] == '/' || path[1] == '\\');
    return drive || share;
}

} // namespace darken
