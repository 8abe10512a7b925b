// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "TestFolder.h"
#include "state/SaveFile.h"

namespace darken {

// Save files at the given paths, with no fresh save to copy: the load and
// the save read and write just these files.
inline SaveFiles savesAt(const std::string& progress, const std::string& nameList = {})
{
    return {progress, nameList, {}};
}

// What loading these files threw, or "" when it succeeded.
inline std::string loadError(const std::string& myDat, const std::string& nameDat)
{
    Progress state;
    NameList names;
    return errorOf([&] { loadProgress(savesAt(myDat, nameDat), state, names); });
}

} // namespace darken
