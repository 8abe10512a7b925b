// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "SpecialFiles.h"

#include <stdexcept>
#include <sys/stat.h>

namespace darken {

bool makeNamedPipe(const std::string& path)
{
    // mkfifo also fails when something already exists at the path, so a leftover file throws here
    // too.
    if (mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the pipe " + path);
    return true;
}

} // namespace darken
