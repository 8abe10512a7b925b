// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A damaged my.dat loaded from a test folder, and what the load gave.

#include <filesystem>
#include <string>

#include "SaveBytes.h"
#include "SavesAt.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

namespace darken {

inline const std::string kNotANumber = "入力値が数値ではありません";

// 42 cuts, and a letter in maxDistance.
inline const std::string kDamaged = saveWith({{2, "12x"}, {4, "42"}});

struct Loaded {
    std::string error;
    DamagedSaveCopy copy;
    Progress progress;
};

inline Loaded load(const TestFolder& dir)
{
    Loaded out;
    setStartupDefaults(out.progress);
    NameList names;
    out.error = errorOf(
        [&] { loadProgress(savesAt(dir / "dat/my.dat", dir / "dat/name.dat"), out.progress, names, &out.copy); });
    return out;
}

struct Folder : TestFolder {
    Folder()
    {
        std::filesystem::create_directory(*this / "dat");
        writeBytes(*this / "dat/name.dat", "");
    }
};

} // namespace darken
