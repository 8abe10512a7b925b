// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The bridge between the game's paths and the wide calls of Windows. The
// game's paths are UTF-8 with '/' between names; the system's are UTF-16
// with '\'. Nothing here goes through the ANSI code page, which cannot
// spell most players' names.

#include <string>

namespace darken {

// `path` for the wide calls. '/' becomes '\'. A full path too long for the
// plain form gets the "\\?\" prefix, after its "." and ".." are resolved,
// since that form takes the path as it is.
std::wstring systemPath(const std::string& path);

// A path from the system in the game's form: UTF-8, '/' between names,
// and without the "\\?\" prefix where the path reads the same without it.
std::string gamePath(const std::wstring& path);

// The error number, as <cerrno> names them, for an error of GetLastError:
// the one the game's messages tell apart, EBUSY for a file another program
// holds, and EIO for a failure of the device or one with no other name.
int errorNumberFor(unsigned long windowsError);

// Whether `path` names something in the device space rather than a file
// in a folder: a pipe ("\\.\pipe\name"), a device ("\\.\COM1"), or a
// reserved name such as "NUL" or "CON", which the system reads as a device
// in any folder. Such a path is refused before it is opened, since opening
// a pipe connects to its server and opening a device may have effects of
// its own. The names are read as CreateFileW reads them.
bool namesDevice(const std::wstring& path);

// errorNumberFor(GetLastError()).
int lastErrorNumber();

} // namespace darken
