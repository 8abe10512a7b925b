// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/WidePath_win.h"

#include <cerrno>
#include <windows.h>

namespace darken {

namespace {

// The plain form takes up to MAX_PATH characters, the final NUL included.
// Below that a file in the folder still fits, which keeps a short folder
// and the files in it in one form.
constexpr std::size_t kLongestPlainPath = MAX_PATH - 12;

std::wstring wideOf(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

bool hasPrefix(const std::wstring& path, const wchar_t* prefix)
{
    return path.compare(0, wcslen(prefix), prefix) == 0;
}

// "C:\..." or "\\server\share\...".
bool isFullPlainPath(const std::wstring& path)
{
    const bool drive = path.size() >= 3 && path[1] == L':' && path[2] == L'\\';
    const bool share = hasPrefix(path, L"\\\\") && !hasPrefix(path, L"\\\\?\\") && !hasPrefix(path, L"\\\\.\\");
    return drive || share;
}

// The full path that the system makes of `path`, as CreateFileW would make
// it; empty when it cannot.
std::wstring fullPathOf(const std::wstring& path)
{
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

} // namespace

std::wstring systemPath(const std::string& path)
{
    std::wstring wide = wideOf(path);
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    if (wide.size() < kLongestPlainPath || !isFullPlainPath(wide))
        return wide;
    const std::wstring full = fullPathOf(wide);
    if (full.empty())
        return wide;
    if (hasPrefix(full, L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string gamePath(const std::wstring& path)
{
    std::wstring plain = path;
    if (hasPrefix(plain, L"\\\\?\\UNC\\"))
        plain = L"\\\\" + plain.substr(8);
    else if (hasPrefix(plain, L"\\\\?\\") && plain.size() >= 7 && plain[5] == L':' && plain[6] == L'\\')
        plain = plain.substr(4);
    std::string text;
    if (!plain.empty()) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, plain.data(), int(plain.size()), nullptr, 0, nullptr, nullptr);
        text.assign(std::size_t(size > 0 ? size : 0), '\0');
        if (size > 0)
            WideCharToMultiByte(CP_UTF8, 0, plain.data(), int(plain.size()), text.data(), size, nullptr, nullptr);
    }
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

int errorNumberFor(unsigned long windowsError)
{
    switch (windowsError) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    // Another program holds the file in a way that keeps this one out.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

bool namesDevice(const std::wstring& path)
{
    // A path the system cannot read is left to the open to report.
    const std::wstring full = fullPathOf(path);
    if (!hasPrefix(full, L"\\\\.\\") && !hasPrefix(full, L"\\\\?\\"))
        return false;
    // "\\?\C:\...", "\\.\C:\...", "\\?\UNC\..." and a volume's own name
    // still name files.
    const bool drive = full.size() >= 7 && full[5] == L':' && full[6] == L'\\';
    return !drive && !hasPrefix(full, L"\\\\?\\UNC\\") && !hasPrefix(full, L"\\\\?\\Volume{");
}

int lastErrorNumber()
{
    return errorNumberFor(GetLastError());
}

} // namespace darken
