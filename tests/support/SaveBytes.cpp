// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "SaveBytes.h"

#include <vector>

using namespace darken;

namespace darken {

std::string freshSave()
{
    return saveWith({});
}

std::string saveWith(std::initializer_list<std::pair<int, std::string>> set)
{
    // A text, maxDistance, stage, cutCount, presetValue, three texts, then
    // the 513 entries of the byte table.
    std::vector<std::string> lines = {"", "0", "0", "0", "999", "", "", ""};
    lines.resize(8 + 513, "0");
    for (const auto& [line, text] : set)
        lines.at(line - 1) = text;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace darken
