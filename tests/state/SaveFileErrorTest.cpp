// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The texts the player reads when a save file cannot be used.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SavesAt.h"
#include "TestFolder.h"
#include "state/SaveFile.h"

using namespace darken;

namespace {

std::string loadError(const std::string& myDat, const std::string& nameDat)
{
    Progress state;
    NameList names;
    return errorOf([&] { loadProgress(savesAt(myDat, nameDat), state, names); });
}

TEST(SaveFileErrors, loadFailuresOfTheFileSystemHaveTheirTexts)
{
    TestFolder root;
    std::filesystem::create_directory(root / "dat");
    std::filesystem::create_directory(root / "dat/my.dat.d");
    writeBytes(root / "plain", "");
    writeBytes(root / "dat/name.dat", "");
    writeBytes(root / "dat/good.dat", "");
    // A pipe that no one writes: reading it would wait for ever.
    ASSERT_EQ(mkfifo((root / "dat/pipe.dat").c_str(), 0644), 0);

    struct Case {
        const char* name;
        std::string myDat;
        std::string text;
        std::string nameDat = "";
    } cases[] = {
        {"file missing in an existing folder", root / "dat/my.dat", "ﾌｧｲﾙが見つかりません"},
        {"folder missing", root / "nodat/my.dat", "不正なﾌｧｲﾙ名です"},
        {"folder missing two levels up", root / "a/b/my.dat", "不正なﾌｧｲﾙ名です"},
        {"a file where the folder should be", root / "plain/my.dat", "不正なﾌｧｲﾙ名です"},
        {"a folder where the file should be", root / "dat/my.dat.d", "I/O ｴﾗｰ (" + std::to_string(EISDIR) + ")"},
        {"a pipe in place of my.dat", root / "dat/pipe.dat", "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")"},
        {"a pipe in place of name.dat", root / "dat/good.dat", "I/O ｴﾗｰ (" + std::to_string(ENXIO) + ")",
         root / "dat/pipe.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(loadError(c.myDat, c.nameDat.empty() ? root / "dat/name.dat" : c.nameDat), c.text);
    }
}

TEST(SaveFileErrors, tooManyOpenFiles)
{
    TestFolder root;
    writeBytes(root / "my.dat", "");
    writeBytes(root / "name.dat", "");
    const std::string result = inChild([&] {
        // Allow exactly the descriptors already open, so the next open fails.
        const int next = dup(0);
        close(next);
        const rlimit limit{static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return std::string("setrlimit failed");
        return loadError(root / "my.dat", root / "name.dat");
    });
    EXPECT_EQ(result, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます");
}

// A text is held whole, so one larger than the memory the process may have
// is an error of the load, never a crash. The text is a sparse file of zero
// bytes without a line end.
TEST(SaveFileErrors, aTextLargerThanMemoryIsAnError)
{
    TestFolder root;
    const std::string start = "t\r\n1\r\n2\r\n42\r\n4\r\n";
    writeBytes(root / "my.dat", start);
    std::filesystem::resize_file(root / "my.dat", start.size() + (512ull << 20));
    writeBytes(root / "name.dat", "");
    const std::string result = inChild([&] {
        const rlimit limit{192ull << 20, 192ull << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return std::string("setrlimit failed");
        Progress state;
        NameList names;
        const std::string error =
            errorOf([&] { loadProgress(savesAt(root / "my.dat", root / "name.dat"), state, names); });
        return error + ", cuts " + std::to_string(state.cutCount);
    });
    EXPECT_EQ(result, "I/O ｴﾗｰ (" + std::to_string(ENOMEM) + "), cuts 42");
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
