// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/FileSystemCalls.h"

#include <climits>
#include <unistd.h>

namespace darken {

// Reads the /proc/self/exe link and builds the string by length, because readlink adds no
// terminating zero.
std::string executablePath()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    return std::string(buf, static_cast<size_t>(n));
}

} // namespace darken
