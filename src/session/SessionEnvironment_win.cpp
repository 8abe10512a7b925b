// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "session/SessionEnvironment.h"

#include <cstdlib>
#include <windows.h>
#include <shlobj.h>

namespace darken {

namespace {

std::wstring wideOf(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(std::size_t(size > 0 ? size : 1), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
    wide.pop_back(); // the NUL
    return wide;
}

// A folder in the game's form of a path: UTF-8, with '/' between names.
std::string folderText(const wchar_t* folder)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, folder, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, folder, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// The known folder, else the variable that names it for older programs.
std::string knownFolder(REFKNOWNFOLDERID id, const wchar_t* variable)
{
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = folderText(path);
    CoTaskMemFree(path);
    if (folder.empty())
        if (const wchar_t* value = _wgetenv(variable))
            folder = folderText(value);
    return folder;
}

const char* orNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

SessionFolders sessionFolders()
{
    // Asked once: the folders do not move while the game runs.
    static const std::string data = knownFolder(FOLDERID_RoamingAppData, L"APPDATA");
    static const std::string home = knownFolder(FOLDERID_Profile, L"USERPROFILE");
    // Windows keeps no folder for a session's private files. What is
    // private to the session there, a pipe or a mutex, has a name, not a
    // path.
    return {orNull(data), orNull(home), nullptr};
}

LaunchSettings launchSettings()
{
    // A Windows launcher gives no token: the system lets the window it
    // started come forward by itself.
    return {nullptr, nullptr};
}

const char* languageSetting(const char* name)
{
    // Not set by Windows itself, but by a player, or a shell from the
    // Unix world, who then means it. Their values are ASCII.
    return std::getenv(name);
}

// The C runtime's copy of the environment is what Qt (qgetenv) and SDL
// (getenv) read. _wputenv_s changes it, in both its narrow and its wide
// form, and the process's own block with it, which child processes and
// GetEnvironmentVariableW see.
void setForLibraries(const char* name, const std::string& value)
{
    _wputenv_s(wideOf(name).c_str(), wideOf(value).c_str());
}

void offerToLibraries(const char* name, const std::string& value)
{
    if (!_wgetenv(wideOf(name).c_str()))
        setForLibraries(name, value);
}

} // namespace darken
