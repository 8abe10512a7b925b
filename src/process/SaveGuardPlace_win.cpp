// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/SaveGuardPlace.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <windows.h>
#include <sddl.h>

#include "process/UserSid_win.h"

namespace darken {

namespace {

std::wstring wide(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdWString();
}

std::string utf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

} // namespace

std::string currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
    std::string sid;
    if (size && GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) {
        LPWSTR text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
            sid = utf8(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

std::string canonicalSavePath(const std::string& savePath)
{
    // Windows takes "/" for "\\"; the name is made with "\\" alone.
    const std::filesystem::path given = std::filesystem::path(wide(savePath)).make_preferred();
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(given, error);
    if (!error)
        return utf8(resolved.wstring());
    // A folder on the way may not be searched: the path is then only made
    // absolute and tidied.
    return utf8(std::filesystem::absolute(given, error).lexically_normal().wstring());
}

std::optional<SaveGuardPlace> SaveGuardPlace::forSave(const char*, const std::string& savePath)
{
    const std::string sid = currentUserSid();
    if (sid.empty())
        return std::nullopt;
    // Windows' own case mapping, as its file systems compare names.
    std::wstring path = wide(canonicalSavePath(savePath));
    CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    SaveGuardPlace place;
    place.socket = "\\\\.\\pipe\\samurai-darken-" + sid + "-" + guardName(utf8(path));
    return place;
}

} // namespace darken
