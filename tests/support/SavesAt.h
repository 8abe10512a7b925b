// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "state/SaveFile.h"

namespace darken {

// Save files at the given paths, with no fresh save to copy: the load and
// the save read and write just these files.
inline SaveFiles savesAt(const std::string& progress, const std::string& nameList = {})
{
    return {progress, nameList, {}};
}

} // namespace darken
