// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The records and the folder that the tests of writing dat/my.dat save.

#include <climits>
#include <filesystem>
#include <string>

#include "TestFolder.h"
#include "state/SaveFile.h"

namespace darken {

inline const std::string kAccessDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
inline const std::string kBadFileName = "不正なﾌｧｲﾙ名です";

inline Progress startupState()
{
    Progress s;
    setStartupDefaults(s);
    return s;
}

// Values that test the written form: both ends of the range, Shift-JIS and
// control bytes in texts, an LF opening a text right after a number's line.
inline Progress sampleRecord()
{
    Progress s;
    s.firstText = "\x8E\x98\x83\x5F\x83\x8B\x83\x50\x83\x93 \ttab";
    s.maxDistance = INT32_MIN;
    s.stage = 100;
    s.cutCount = 320;
    s.presetValue = -1;
    s.extraText1 = "\nafter LF";
    s.extraText2 = "";
    s.extraText3 = "  \xB1\xB2 ";
    for (size_t i = 0; i < s.byteTable.size(); ++i)
        s.byteTable[i] = static_cast<std::uint8_t>(i * 37);
    return s;
}

struct SaveFolder {
    TestFolder root;
    std::string dat = root / "dat";
    std::string myDat = dat + "/my.dat";
    SaveFolder() { std::filesystem::create_directory(dat); }
};

} // namespace darken
