// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/FileIdentity.h"

#include <cstring>
#include <windows.h>

#include "files/WidePath_win.h"

namespace darken {

namespace {

// Windows counts time in 100 ns steps.
std::int64_t nanoseconds(LARGE_INTEGER t)
{
    return t.QuadPart * 100;
}

std::int64_t nanoseconds(FILETIME t)
{
    return std::int64_t((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime) * 100;
}

// The 128-bit id and its volume: the 64-bit index is not unique on ReFS.
// Some file systems, and Wine, refuse this class; the caller then takes
// the 64-bit one.
bool readFileId(HANDLE file, FileIdentity& identity)
{
    FILE_ID_INFO id{};
    if (!GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id))
        return false;
    static_assert(sizeof id.FileId.Identifier == 16);
    std::memcpy(&identity.inode, id.FileId.Identifier, 8);
    std::memcpy(&identity.inodeHigh, id.FileId.Identifier + 8, 8);
    identity.device = id.VolumeSerialNumber;
    return true;
}

} // namespace

std::optional<FileIdentity> identityOf(const std::string& path)
{
    const std::wstring wide = systemPath(path);
    if (namesDevice(wide))
        return std::nullopt;
    // No access asked but the attributes; a folder opens too, as stat
    // would see it.
    HANDLE file = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<FileIdentity> identity;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info)) {
        FileIdentity found;
        if (!readFileId(file, found)) {
            found.device = info.dwVolumeSerialNumber;
            found.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
        }
        found.size = std::int64_t((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
        // The change time moves with any change to the file, its name and
        // attributes included, as st_ctime does. Where the system will not
        // tell it, the creation time stands in: a replaced file has its own.
        if (GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times)) {
            found.modifiedNs = nanoseconds(times.LastWriteTime);
            found.changedNs = nanoseconds(times.ChangeTime);
        } else {
            found.modifiedNs = nanoseconds(info.ftLastWriteTime);
            found.changedNs = nanoseconds(info.ftCreationTime);
        }
        identity = found;
    }
    CloseHandle(file);
    return identity;
}

} // namespace darken
