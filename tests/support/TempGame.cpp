// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "TempGame.h"

#include <filesystem>

#include "SaveBytes.h"

using namespace darken;

namespace darken {

// Builds a minimal game folder on disk and lets tests read, write and delete its files byte for
// byte by relative path, through readBytes and writeBytes.
TempGame::TempGame()
{
    std::filesystem::create_directories(path() / "dat");
    std::filesystem::create_directories(path() / "cg");
    write("dat/my.dat", freshSave());
    std::string names;
    // Gives 226 lines, name0 to name225, the last one ended by CR LF too.
    for (int i = 0; i < 226; ++i)
        names += "name" + std::to_string(i) + "\r\n";
    write("dat/name.dat", names);
}

std::string TempGame::read(const std::string& relative) const
{
    return readBytes(path(relative));
}

void TempGame::write(const std::string& relative, const std::string& bytes) const
{
    writeBytes(path(relative), bytes);
}

void TempGame::remove(const std::string& relative) const
{
    std::error_code ignored;
    // With an error code the removal does not throw, so a path that is not there is no error.
    std::filesystem::remove_all(path(relative), ignored);
}

} // namespace darken
