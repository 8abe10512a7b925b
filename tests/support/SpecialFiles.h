// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace darken {

// Makes a named pipe at `path`: a file that the game must refuse, since
// opening and reading it waits until someone writes. Returns false where
// the system keeps no pipes in folders; throws where it does and the pipe
// cannot be made, so that a case is never dropped on such a system.
// (SpecialFiles_posix.cpp, SpecialFiles_win.cpp)
bool makeNamedPipe(const std::string& path);

} // namespace darken
