// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "files/GameFolder.h"

#include "files/FileSystemCalls.h"

namespace darken {

// Builds data file paths by joining a relative name to a root that the constructor makes end in
// '/', so file() adds no separator.
GameFolder GameFolder::ofExecutable()
{
    const std::string path = executablePath();
    if (path.empty())
        return GameFolder("./");
    const auto slash = path.rfind('/');
    // The slash is kept: "/opt/game/run" gives "/opt/game/".
    return GameFolder(slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1));
}

GameFolder::GameFolder(std::string root) : root_(std::move(root))
{
    if (root_.empty())
        root_ = "./";
    if (root_.back() != '/')
        root_ += '/';
}

std::string GameFolder::file(std::string_view relative) const
{
    return root_ + std::string(relative);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a" would otherwise give an empty string; "dat/my.dat" gives "dat".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace darken
