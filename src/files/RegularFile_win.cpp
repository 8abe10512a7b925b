// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <new>
#include <windows.h>

#include "files/WidePath_win.h"

namespace darken {

namespace {

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

void closeFailed(HANDLE file, int err)
{
    CloseHandle(file);
    errno = err;
}

int readAll(HANDLE file, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    try {
        LARGE_INTEGER size{};
        if (GetFileSizeEx(file, &size) && size.QuadPart > 0) {
            if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
                return EFBIG;
            bytes.reserve(static_cast<std::size_t>(size.QuadPart));
        }
        // Read to the end rather than trusting the size: the file may grow
        // or shrink while it is read.
        std::uint8_t piece[64 * 1024];
        for (;;) {
            DWORD n = 0;
            if (!ReadFile(file, piece, sizeof piece, &n, nullptr))
                return lastErrorNumber();
            if (n == 0)
                return 0;
            if (n > maxBytes - bytes.size())
                return EFBIG;
            bytes.insert(bytes.end(), piece, piece + n);
        }
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

} // namespace

int openRegularFile(const std::string& path, int access)
{
    const std::wstring wide = systemPath(path);
    if (namesDevice(wide)) {
        errno = ENXIO;
        return -1;
    }
    // The attributes are the link's own for a link, and a link to a folder
    // is marked a folder too. A folder cannot be opened as a file anyway;
    // this tells it apart from a file that may not be read.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        errno = lastErrorNumber();
        return -1;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        errno = EISDIR;
        return -1;
    }
    const bool writing = (access & O_ACCMODE) == O_WRONLY;
    // Windows refuses this itself; Wine, run by root, would not.
    if (writing && (attributes & FILE_ATTRIBUTE_READONLY)) {
        errno = EACCES;
        return -1;
    }
    // Links and other reparse points are followed, as the system does by
    // itself: a file that a cloud service keeps as a placeholder is such a
    // point, and opening it brings its contents. Other programs may read,
    // write, rename or delete the file meanwhile, as they could on Linux.
    HANDLE file = CreateFileW(wide.c_str(), writing ? GENERIC_WRITE : GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = lastErrorNumber();
        return -1;
    }
    // A link may lead to a pipe or a device. It was opened, but nothing is
    // read from it or written to it: only a disk file can make no reader
    // wait.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        closeFailed(file, ENXIO);
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        closeFailed(file, lastErrorNumber());
        return -1;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        closeFailed(file, EISDIR);
        return -1;
    }
    // Binary, as no _O_TEXT is given: the bytes go through unchanged.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), writing ? _O_WRONLY : _O_RDONLY);
    if (fd < 0) {
        closeFailed(file, EMFILE);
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
    const int err = readAll(handleOf(fd), maxBytes, bytes);
    _close(fd);
    if (err != 0) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return err;
}

bool writeAll(int fd, std::string_view bytes)
{
    const HANDLE file = handleOf(fd);
    while (!bytes.empty()) {
        const DWORD want = bytes.size() < (1u << 30) ? DWORD(bytes.size()) : DWORD(1u << 30);
        DWORD n = 0;
        if (!WriteFile(file, bytes.data(), want, &n, nullptr)) {
            errno = lastErrorNumber();
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(n);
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
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handleOf(fd_), &size))
        error_ = lastErrorNumber();
    else if (size.QuadPart > 0)
        left_ = static_cast<std::uint64_t>(size.QuadPart);
}

RegularFileReader::~RegularFileReader()
{
    if (fd_ >= 0)
        _close(fd_);
}

long RegularFileReader::read(char* buffer, std::size_t size)
{
    if (error_ != 0)
        return -1;
    if (size > left_)
        size = static_cast<std::size_t>(left_);
    if (size > (1u << 30))
        size = 1u << 30;
    if (size == 0)
        return 0;
    DWORD n = 0;
    if (!ReadFile(handleOf(fd_), buffer, DWORD(size), &n, nullptr)) {
        error_ = lastErrorNumber();
        return -1;
    }
    left_ -= n;
    return static_cast<long>(n);
}

} // namespace darken
