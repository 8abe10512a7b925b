// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "SpecialFiles.h"

namespace darken {

// Windows' named pipes live in their own namespace, never in a folder.
bool makeNamedPipe(const std::string&)
{
    return false;
}

} // namespace darken
