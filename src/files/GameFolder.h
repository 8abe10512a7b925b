// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace darken {

// The folder that every data file of the game is found from: the
// executable's own folder in the game, any folder in a test. The working
// directory plays no part, unless the executable's path cannot be read.
class GameFolder {
public:
    // The folder of the running executable, or "./" when the system cannot
    // tell its path.
    static GameFolder ofExecutable();

    // A folder of the caller's choice; a '/' is added where it is missing.
    explicit GameFolder(std::string root);

    // Ends with '/'.
    const std::string& root() const { return root_; }

    // The file at `relative` inside the folder, such as "dat/my.dat".
    std::string file(std::string_view relative) const;

private:
    std::string root_;
};

// The folder holding `path`: "." for a bare name, "/" at the root.
std::string folderOf(const std::string& path);

} // namespace darken
