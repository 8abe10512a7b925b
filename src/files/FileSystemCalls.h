// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The system's calls behind the files room, one small function each. The
// portable code calls these; a file named for the system defines them.

#include <string>

namespace darken {

// The running executable's full path, or "" when the system will not say.
std::string executablePath();

} // namespace darken
