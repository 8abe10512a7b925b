// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Writes the save files of a fresh game folder into a dat/ folder:
//   my.dat    what a first start saves (the start-up values)
//   name.dat  the 226 entries of the name list, name1 to name226
//
//   write_fresh_dat [--keep] DAT_FOLDER
//
// With --keep a file that exists already is left alone, so that a rebuild
// never touches a player's progress. Both come from the game's own save
// code, so they are exactly what the game reads and writes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "state/DataFile.h"
#include "state/FileError.h"
#include "state/Progress.h"
#include "state/SaveFormat.h"

using namespace darken;

int main(int argc, char** argv)
{
    const bool keep = argc == 3 && std::strcmp(argv[1], "--keep") == 0;
    if (argc != (keep ? 3 : 2)) {
        std::fprintf(stderr, "usage: write_fresh_dat [--keep] DAT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];

    Progress fresh;
    setStartupDefaults(fresh);
    NameList names;
    for (int i = 0; i < kNameCount; ++i)
        names[i] = "name" + std::to_string(i + 1);

    try {
        std::filesystem::create_directories(folder);
        for (const auto& [file, bytes] : {std::pair{"my.dat", formatProgress(fresh)},
                                          std::pair{"name.dat", formatNameList(names)}}) {
            const std::filesystem::path path = folder / file;
            if (keep && std::filesystem::exists(path))
                continue;
            replaceDataFile(path.string(), bytes);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_fresh_dat: %s: %s\n", folder.c_str(), e.what());
        return 1;
    }
    return 0;
}
