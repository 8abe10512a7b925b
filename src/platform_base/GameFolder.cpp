// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "platform_base/GameFolder.h"

#include <climits>
#include <unistd.h>

namespace darken {

GameFolder GameFolder::ofExecutable()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return GameFolder("./");
    // readlink writes no terminating zero, so the length has to come from its result.
    const std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    // The slash is kept, so "/opt/game/run" gives "/opt/game/".
    return GameFolder(slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1));
}

GameFolder::GameFolder(std::string root) : root_(std::move(root))
{
    // Has to come before the check of the last character, since back() on an empty string is
    // undefined.
    if (root_.empty())
        root_ = "./";
    if (root_.back() != '/')
        root_ += '/';
}

std::string GameFolder::file(std::string_view relative) const
{
    return root_ + std::string(relative);
}

} // namespace darken
