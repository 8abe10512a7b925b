// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The texts the player reads when a save file cannot be used.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "SavesAt.h"
#include "SpecialFiles.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

TEST(SaveFileErrors, loadFailuresOfTheFileSystemHaveTheirTexts)
{
    TestFolder root;
    std::filesystem::create_directory(root / "dat");
    std::filesystem::create_directory(root / "dat/my.dat.d");
    writeBytes(root / "plain", "");
    writeBytes(root / "dat/name.dat", "");
    writeBytes(root / "dat/good.dat", "");
    // A pipe that no one writes: reading it would wait for ever.
    const bool pipes = makeNamedPipe(root / "dat/pipe.dat");

    struct Case {
        const char* name;
        std::string myDat;
        std::string text;
        std::string nameDat = "";
        bool pipe = false;
    } cases[] = {
        {"file missing in an existing folder", root / "dat/my.dat", "ﾌｧｲﾙが見つかりません"},
        {"folder missing", root / "nodat/my.dat", "不正なﾌｧｲﾙ名です"},
        {"folder missing two levels up", root / "a/b/my.dat", "不正なﾌｧｲﾙ名です"},
        {"a file where the folder should be", root / "plain/my.dat", "不正なﾌｧｲﾙ名です"},
        {"a folder where the file should be", root / "dat/my.dat.d", "I/O ｴﾗｰ (" + std::to_string(EISDIR) + ")"},
        {"a pipe in place of my.dat", root / "dat/pipe.dat", "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")", "", true},
        {"a pipe in place of name.dat", root / "dat/good.dat", "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")",
         root / "dat/pipe.dat", true},
    };
    for (const auto& c : cases) {
        if (c.pipe && !pipes)
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadError(c.myDat, c.nameDat.empty() ? root / "dat/name.dat" : c.nameDat), c.text);
    }
}

// Causes that a test cannot easily bring about on this machine, by number.
// Each text is also kept as the translation tools know it, with "%1" where
// the number goes.
TEST(SaveFileErrors, errorNumbersMapToTheirTexts)
{
    TestFolder root;
    const std::string path = root / "my.dat";
    const struct {
        int err;
        std::string text;
        std::string sourceText;
    } cases[] = {
        {ENFILE, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます", "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"},
        {EACCES, "ﾌｧｲﾙへのｱｸｾｽが拒否されました", "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EPERM, "ﾌｧｲﾙへのｱｸｾｽが拒否されました", "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EROFS, "ﾌｧｲﾙへのｱｸｾｽが拒否されました", "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
        {EIO, "I/O ｴﾗｰ (5)", "I/O ｴﾗｰ (%1)"},
        {ENOSPC, "I/O ｴﾗｰ (28)", "I/O ｴﾗｰ (%1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const FileError e = fileErrorFor(c.err, path);
        EXPECT_EQ(e.what(), c.text);
        EXPECT_EQ(e.sourceText(), c.sourceText);
        EXPECT_EQ(e.code(), c.err);
    }
    EXPECT_EQ(notANumberError().sourceText(), std::string("入力値が数値ではありません"));
}

} // namespace
