// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/FileSystemCalls.h"

#include <windows.h>

#include "files/WidePath_win.h"

namespace darken {

std::string executablePath()
{
    // A buffer too small is filled to its end without saying so, other
    // than by the length: grow it until the path fits with room to spare.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size() - 1) {
            buffer.resize(length);
            return gamePath(buffer);
        }
        if (buffer.size() >= 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace darken
