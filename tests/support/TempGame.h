// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A throw-away game folder: a test folder with dat/ holding a fresh save
// and a name list, and an empty cg/. A test starts its game there, in place
// of the executable's folder.

#include <string>

#include "SaveBytes.h"
#include "TestFolder.h"
#include "files/GameFolder.h"

namespace darken {

class TempGame : public TestFolder {
public:
    TempGame();

    GameFolder folder() const { return GameFolder(path().string()); }
    using TestFolder::path;
    std::string path(const std::string& relative) const { return *this / relative; }
    std::string read(const std::string& relative) const;
    void write(const std::string& relative, const std::string& bytes) const;
    // A file, or a folder with everything in it.
    void remove(const std::string& relative) const;
};

} // namespace darken
